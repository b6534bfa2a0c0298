#!/usr/bin/env bash
# Peak memory of windowed runs against a bare GL window of the same size on
# the same driver, all under one private X server (xvfb-run -a):
#   1. bench_bare_window            the floor: SDL, the GL context, the driver
#   2. zarvok --scene MenuScene     the menu (started alone, the loading scene has no
#                                   level to lead to: the menu's deploy button picks it)
#   3. zarvok --level 1 --autoplay  a level played by the built-in player
# Each peak is /usr/bin/time -v's maximum resident set size of that program
# alone (the X server is not counted). The game's own memory is its peak less
# the floor; the script fails when it is over the budget.
#   bench/window_memory.sh [build-dir]    (default build/release; build it first)
#   env: SIZE=1280x720 MENU_SECONDS=8 LEVEL_SECONDS=60 BUDGET_MB=64
set -euo pipefail

BUILD=${1:-build/release}
SIZE=${SIZE:-1280x720}
MENU_SECONDS=${MENU_SECONDS:-8}
LEVEL_SECONDS=${LEVEL_SECONDS:-60}
BUDGET_MB=${BUDGET_MB:-64}

if [ -z "${WINDOW_MEMORY_INSIDE_X:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "window_memory: xvfb-run is missing (scripts/setup.sh installs it)" >&2; exit 2; }
  WINDOW_MEMORY_INSIDE_X=1 exec xvfb-run -a -s "-screen 0 ${SIZE}x24" "$0" "$@"
fi

for p in "$BUILD/bench/bench_bare_window" "$BUILD/zarvok"; do
  [ -x "$p" ] || { echo "window_memory: $p is not built" >&2; exit 2; }
done
[ -x /usr/bin/time ] || { echo "window_memory: /usr/bin/time is missing (package time)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Peak RSS in kB of one program run.
peak_kb() {
  local name=$1
  shift
  if ! /usr/bin/time -v -o "$work/$name.time" "$@" >"$work/$name.log" 2>&1; then
    echo "window_memory: $name failed:" >&2
    tail -5 "$work/$name.log" >&2
    exit 1
  fi
  awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$work/$name.time"
}

bare=$(peak_kb bare "$BUILD/bench/bench_bare_window" --size "$SIZE" --seconds "$MENU_SECONDS")
menu=$(peak_kb menu "$BUILD/zarvok" --size "$SIZE" --scene MenuScene --max-seconds "$MENU_SECONDS" \
  --data-dir "$work/menu")
level=$(peak_kb level "$BUILD/zarvok" --size "$SIZE" --level 1 --autoplay --max-seconds "$LEVEL_SECONDS" \
  --data-dir "$work/level")

status=0
report() {
  local name=$1 kb=$2
  local over=$(((kb - bare) / 1024))
  local verdict="within"
  if [ "$over" -gt "$BUDGET_MB" ]; then
    verdict="OVER"
    status=1
  fi
  printf '%-28s peak %7d MB   game %+5d MB   %s the %d MB budget\n' "$name" $((kb / 1024)) "$over" "$verdict" "$BUDGET_MB"
}
printf '%-28s peak %7d MB\n' "bare window $SIZE" $((bare / 1024))
report "menu (${MENU_SECONDS}s)" "$menu"
report "level 1 autoplay (${LEVEL_SECONDS}s)" "$level"
exit $status
