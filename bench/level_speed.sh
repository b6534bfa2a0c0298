#!/usr/bin/env bash
# How fast each campaign level runs headless under the built-in player:
# simulated seconds per wall second (from the run's own report) and per CPU
# second (user + system, from /usr/bin/time), which a busy machine disturbs
# less. Prints one line per level, then the slowest by CPU.
#   bench/level_speed.sh [build-dir] [first] [last]   (default build/release 1 60)
#   env: SECONDS_PER_LEVEL=30
set -euo pipefail

BUILD=${1:-build/release}
FIRST=${2:-1}
LAST=${3:-60}
SIM=${SECONDS_PER_LEVEL:-30}
game=$BUILD/zarvok
[ -x "$game" ] || { echo "level_speed: no $game (cmake --build --preset release)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "level_speed: /usr/bin/time is missing (package time)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { sed -n "s/.*\"$1\":\([0-9.eE+-]*\).*/\1/p" "$2"; }

printf '%-6s %10s %12s %12s\n' level simSeconds "sim/wall" "sim/cpu"
for level in $(seq "$FIRST" "$LAST"); do
    /usr/bin/time -f '%U %S' -o "$work/time" "$game" --headless --level "$level" --autoplay \
        --max-seconds "$SIM" --data-dir "$work/data$level" --report "$work/report.json" >/dev/null 2>&1
    sim=$(field simSeconds "$work/report.json")
    wall=$(field wallSeconds "$work/report.json")
    read -r user sys <"$work/time"
    awk -v l="$level" -v s="$sim" -v w="$wall" -v u="$user" -v k="$sys" \
        'BEGIN { printf "%-6s %10.1f %12.0f %12.0f\n", l, s, s / w, s / (u + k + 0.001) }'
done | tee "$work/table"
sort -k4 -n "$work/table" | head -1 | awk '{printf "slowest by CPU: level %s at %s simulated seconds per CPU second\n", $1, $4}'
