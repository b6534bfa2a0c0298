#!/usr/bin/env bash
# A whole career headless, as one player's install would play it: wall time,
# peak memory (/usr/bin/time -v) and, with INSTRUCTIONS=1, the instructions
# executed by the first CG_LEVELS levels of the same career under callgrind
# (this machine has no hardware counters; callgrind runs some 50 times slower,
# so not over the whole career; callgrind_annotate career.callgrind shows where
# they go). Prints the
# career's own figures from its report too. The target is 10 minutes of
# wall time on one core for the whole campaign. With REPLAY=1 the career is
# recorded and then replayed headless on the same core: both wall times, the
# recording's size and whether the replay reached the recorded state (a
# replay must be at least as fast as the run that recorded it).
#   bench/career_run.sh [build-dir]     (default build/release; build it first)
#   env: SEED=7 LEVELS= (all, to level 60's win) MAX_SECONDS=20000 INSTRUCTIONS=0 CG_LEVELS=3 CPU=0 REPLAY=0
set -euo pipefail

BUILD=${1:-build/release}
SEED=${SEED:-7}
MAX_SECONDS=${MAX_SECONDS:-20000}
INSTRUCTIONS=${INSTRUCTIONS:-0}
CPU=${CPU:-0}
REPLAY=${REPLAY:-0}
GAME="$BUILD/zarvok"
[ -x "$GAME" ] || { echo "career_run: $GAME is not built" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "career_run: /usr/bin/time is missing (package time)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=(--headless --autoplay --career --seed "$SEED" --max-seconds "$MAX_SECONDS" --data-dir "$work/data"
      --report "$work/report.json")
[ -n "${LEVELS:-}" ] && args+=(--levels "$LEVELS")
[ "$REPLAY" = 1 ] && args+=(--record "$work/career.zkin")

# One core, as the target says.
taskset -c "$CPU" /usr/bin/time -v "$GAME" "${args[@]}" >"$work/out" 2>"$work/time" || {
  cat "$work/out" "$work/time" >&2; exit 1; }
python3 - "$work/report.json" "$work/time" <<'PY'
import json, re, sys
r = json.load(open(sys.argv[1]))
t = open(sys.argv[2]).read()
wall = re.search(r"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): (\S+)", t).group(1)
rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", t).group(1))
user = float(re.search(r"User time \(seconds\): (\S+)", t).group(1))
c = r["career"]
camp = [e for e in c if e["kind"] == "campaign"]
print("career_run: stateHash %s, %d level attempts, %d arena matches, last level %d (%s), stop %s" % (
    r.get("stateHash"), len(camp), len(c) - len(camp), camp[-1]["level"] if camp else 0,
    camp[-1]["outcome"] if camp else "-", r["careerTotals"]["stop"]))
print("career_run: wall %s, user %.1f s, peak RSS %.0f MB, sim %.0f s, ticks %d (%.2f ms wall per tick)" % (
    wall, user, rss / 1024.0, r["simSeconds"], r["ticks"], 1000.0 * r["wallSeconds"] / max(1, r["ticks"])))
PY
if [ "$REPLAY" = 1 ]; then
  # Exit code 1 when the state differs: the figures below say so.
  taskset -c "$CPU" /usr/bin/time -v "$GAME" --headless --replay "$work/career.zkin" --report "$work/replay.json" \
    >"$work/replay.out" 2>"$work/replay.time" || true
  python3 - "$work/report.json" "$work/replay.json" "$work/replay.time" "$work/career.zkin" <<'PY'
import json, os, re, sys
r = json.load(open(sys.argv[1]))
p = json.load(open(sys.argv[2]))
t = open(sys.argv[3]).read()
rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", t).group(1))
user = float(re.search(r"User time \(seconds\): (\S+)", t).group(1))
same = p["stateHash"] == r["stateHash"] and p["career"] == r["career"] and p["careerTotals"] == r["careerTotals"]
print("career_run: replay wall %.1f s (recorded run %.1f s), user %.1f s, peak RSS %.0f MB, recording %.1f MB, %s" % (
    p["wallSeconds"], r["wallSeconds"], user, rss / 1024.0, os.path.getsize(sys.argv[4]) / 1e6,
    "same state and career" if same else "DIFFERENT state or career"))
PY
fi
if [ "$INSTRUCTIONS" = 1 ]; then
  command -v valgrind >/dev/null || { echo "career_run: valgrind is missing" >&2; exit 2; }
  rm -rf "$work/data"
  valgrind --tool=callgrind --callgrind-out-file=career.callgrind "$GAME" --headless --autoplay --career \
    --seed "$SEED" --levels "${CG_LEVELS:-3}" --data-dir "$work/data" >/dev/null 2>"$work/cg.log"
  grep -E "Collected" "$work/cg.log" | sed "s/^==[0-9]*== Collected : /career_run: instructions over ${CG_LEVELS:-3} levels: /"
fi
