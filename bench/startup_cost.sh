#!/bin/bash
# Instruction counts (callgrind, whole process) of the game's start-up paths,
# and of one tick of play, on a release build:
#   --help                         the loader and static start-up only
#   menu                           process start to the first tick of the menu
#   level N                        process start to the first tick of campaign level N
#   tick N                         one tick of steady play on level N (autoplay):
#                                  (ticks 1..1200 minus ticks 1..600) / 600
#   arena MAP                      the same for a match on arena map MAP
#   citizens                       one tick of the citizens benchmark at 100, 300
#                                  and 1,000 people (warm-up ticks included)
#
#   bench/startup_cost.sh [build dir, default build/release] [what ...]
#   e.g. bench/startup_cost.sh build/release help menu "level 60" "tick 60" "arena 2" citizens
#
# Needs valgrind. Every run uses a fresh, empty data folder; callgrind's own
# start-up is not counted (it reports the program's instructions only).
set -euo pipefail
build=${1:-build/release}
shift || true
[ $# -gt 0 ] || set -- help menu "level 60" "tick 60" "arena 2" citizens
game=$build/zarvok
[ -x "$game" ] || { echo "no $game: cmake --build --preset release" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Instructions of a whole run: callgrind_annotate's program total.
whole() {
    local out=$scratch/cg.$RANDOM
    valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >/dev/null 2>&1
    callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ && !done {gsub(",", "", $1); print $1; done = 1}'
}

# Instructions spent inside zk::Engine::Tick() over a run.
ticks_of() {
    local out=$scratch/cg.$RANDOM
    valgrind --tool=callgrind --toggle-collect='zk::Engine::Tick()' --callgrind-out-file="$out" "$@" >/dev/null 2>&1
    callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ && !done {gsub(",", "", $1); print $1; done = 1}'
}

data() { mktemp -d -p "$scratch"; }

for what in "$@"; do
    set -- $what
    case $1 in
    help)
        printf '%-28s %14s\n' "--help" "$(whole "$game" --help)" ;;
    menu)
        printf '%-28s %14s\n' "start to menu" \
            "$(whole "$game" --headless --scene MenuScene --max-seconds 0.02 --data-dir "$(data)")" ;;
    level)
        printf '%-28s %14s\n' "start to level $2" \
            "$(whole "$game" --headless --level "$2" --max-seconds 0.02 --data-dir "$(data)")" ;;
    tick)
        short=$(ticks_of "$game" --headless --level "$2" --autoplay --max-seconds 10 --data-dir "$(data)")
        long=$(ticks_of "$game" --headless --level "$2" --autoplay --max-seconds 20 --data-dir "$(data)")
        printf '%-28s %14s\n' "tick of level $2" $(( (long - short) / 600 )) ;;
    arena)
        short=$(ticks_of "$game" --headless --arena "$2" --autoplay --max-seconds 10 --data-dir "$(data)")
        long=$(ticks_of "$game" --headless --arena "$2" --autoplay --max-seconds 20 --data-dir "$(data)")
        printf '%-28s %14s\n' "tick of arena map $2" $(( (long - short) / 600 )) ;;
    citizens)
        bench=$build/bench/bench_citizens
        for n in 100 300 1000; do
            out=$scratch/cg.citizens.$n
            valgrind --tool=callgrind --toggle-collect='zk::Engine::Tick()' --compress-strings=no \
                --callgrind-out-file="$out" \
                "$bench" --benchmark_filter="BM_CitizenTick/$n\$" --benchmark_min_time=0.05 >/dev/null 2>&1
            total=$(callgrind_annotate "$out" 2>/dev/null | awk '/PROGRAM TOTALS/ && !done {gsub(",", "", $1); print $1; done = 1}')
            calls=$(grep -A1 '^cfn=.*zk::Engine::Tick()' "$out" | awk '/^calls=/ {split($1, a, "="); s += a[2]} END {print s}')
            printf '%-28s %14s   (%s ticks)\n' "citizens tick, $n people" $(( total / calls )) "$calls"
        done ;;
    *)
        echo "unknown figure: $what" >&2; exit 2 ;;
    esac
done
