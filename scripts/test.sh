#!/usr/bin/env bash
# Command two: set up, build and run every test (sanitized build).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
ctest --preset asan "$@"
