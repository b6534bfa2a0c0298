#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of a 5-level autoplay campaign,
# N times, and checks after every kill that the stored record is whole (the
# store passes its integrity check and the record reads in full) and that no
# progress went backwards (meat, reached level and owned zarvoks never fall).
# Runs JOBS chains side by side, each on its own data directory; a chain
# plays levels 1 to 5 again after each kill on the same directory, so that
# every run wins and saves throughout (meat piles up across kills as a
# player's would; the levels after 5 are not all won by the bot).
#   tools/killcampaign.sh N [BUILD_DIR]     (default build/release)
# Prints the number of kills, torn records and regressions; exits non-zero if
# any record was torn or went backwards.
set -uo pipefail
cd "$(dirname "$0")/.."
total="${1:?usage: tools/killcampaign.sh N [BUILD_DIR]}"
build="${2:-build/release}"
game="$build/zarvok"
check="$build/tools/savecheck/savecheck"
[ -x "$check" ] || check="$build/savecheck"
for f in "$game" "$check"; do
  [ -x "$f" ] || { echo "missing $f (build the zarvok and savecheck targets)"; exit 2; }
done
jobs="${JOBS:-4}"
# How long a kill may wait after the start, in milliseconds: most of a
# campaign's length, so kills land during saves at level ends too.
window="${WINDOW_MS:-2000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

chain() {
  local id="$1" kills="$2"
  local dir="$work/data$id" out="$work/result$id"
  mkdir -p "$dir"
  local torn=0 regressed=0 done=0 prev_meat=0 prev_level=0 prev_owned=0 seed=$((id * 7919))
  for ((k = 0; k < kills; k++)); do
    seed=$((seed + 1))
    "$game" --headless --autoplay --level 1 --levels 5 --data-dir "$dir" --seed "$seed" >/dev/null 2>&1 &
    local pid=$!
    local wait_ms=$(( (RANDOM * 32768 + RANDOM) % window ))
    sleep "$(printf '%d.%03d' $((wait_ms / 1000)) $((wait_ms % 1000)))"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    done=$((done + 1))
    local verdict
    verdict="$("$check" "$dir")"
    case "$verdict" in
      ok\ *)
        read -r _ meat level owned <<<"$verdict"
        if (( meat < prev_meat || level < prev_level || owned < prev_owned )); then
          regressed=$((regressed + 1))
          echo "chain $id kill $k: went back from $prev_meat $prev_level $prev_owned to $meat $level $owned" >&2
        fi
        prev_meat=$meat prev_level=$level prev_owned=$owned ;;
      none) ;;
      *)
        torn=$((torn + 1))
        echo "chain $id kill $k: $verdict" >&2 ;;
    esac
  done
  echo "$done $torn $regressed $prev_meat $prev_level" >"$out"
}

per=$(( (total + jobs - 1) / jobs ))
left=$total
for ((j = 0; j < jobs && left > 0; j++)); do
  n=$(( left < per ? left : per ))
  left=$((left - n))
  chain "$j" "$n" &
done
wait
kills=0 torn=0 regressed=0
for f in "$work"/result*; do
  read -r d t r meat level <"$f"
  kills=$((kills + d)) torn=$((torn + t)) regressed=$((regressed + r))
  echo "chain $(basename "$f"): $d kills, last record meat $meat, reached level $level"
done
echo "kills: $kills  torn: $torn  regressed: $regressed"
(( torn == 0 && regressed == 0 ))
