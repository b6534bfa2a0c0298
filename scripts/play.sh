#!/usr/bin/env bash
# Command one: set up, build and start the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zarvok
exec build/release/zarvok "$@"
