#!/usr/bin/env bash
# Command two: set up, build and run every test (sanitized build).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset asan >/dev/null
# Progress lines only for what needs reading: warnings, errors and the content tools' summaries.
cmake --build --preset asan -- --quiet
# A line per passing test would be a thousand lines: failures (with their
# output), skips and the summary are kept.
set +e
ctest --preset asan "$@" | grep -Ev '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* +Passed +[0-9.]+ sec$'
exit "${PIPESTATUS[0]}"
