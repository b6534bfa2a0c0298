#!/usr/bin/env bash
# Runs every libFuzzer harness for SECONDS each (default 60), one after the
# other, on a copy of its seed corpus (new finds go to build/fuzz/found/<name>,
# crashes to build/fuzz/crashes/<name>). Builds the fuzz preset first.
#   fuzz/run_all.sh [SECONDS] [HARNESS...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"${JOBS:-6}" >/dev/null
harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  harnesses=($(sed -n 's/^set(ZARVOK_FUZZ_HARNESSES \(.*\))$/\1/p' fuzz/Harnesses.cmake))
fi
status=0
for h in "${harnesses[@]}"; do
  found="build/fuzz/found/$h"
  crashes="build/fuzz/crashes/$h"
  mkdir -p "$found" "$crashes"
  log="build/fuzz/$h.log"
  echo "== $h: ${seconds}s"
  if build/fuzz/fuzz/fuzz_"$h" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$crashes/" "$found" "fuzz/corpus/$h" >"$log" 2>&1; then
    echo "   ok: $(grep -E '^#[0-9]+.*(DONE|pulse)' "$log" | tail -1)"
  else
    echo "   FAILED (see $log and $crashes)"
    status=1
  fi
done
exit $status
