#!/usr/bin/env bash
# Runs every fuzz target for a long time: each one for the given number of
# inputs (default ten million), one process per target at once, from a working
# corpus in build/fuzz/long/<target> seeded from fuzz/corpus/<target> and the
# seeds the build writes from records (build/fuzz/fuzz/seeds/<target>). Findings
# (crash-*, timeout-*, leak-*) land in build/fuzz/long/. Prints the executions
# and the time of each target.
# Usage: scripts/fuzz-long.sh [runs] [target...]   (targets: inbound notify get util)
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10000000}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(inbound notify get util)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

out=build/fuzz/long
mkdir -p "$out"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$out/$t"
  cp -n fuzz/corpus/"$t"/* build/fuzz/fuzz/seeds/"$t"/* "$out/$t"/ 2>/dev/null || true
  ( cd "$out" && ASAN_OPTIONS=detect_leaks=1 "../fuzz/fuzz_$t" -runs="$runs" -close_fd_mask=1 -max_len=4200 \
      -timeout=20 -print_final_stats=1 -artifact_prefix="$t-" "$t" >"$t.log" 2>&1 ) &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || status=1
done
for t in "${targets[@]}"; do
  execs=$(grep -E '^stat::number_of_executed_units' "$out/$t.log" | awk '{print $2}')
  secs=$(grep -E '^stat::' "$out/$t.log" >/dev/null && grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$out/$t.log" | awk '{print $5}')
  echo "$t: ${execs:-?} executions in ${secs:-?} s ($(ls "$out/$t" | wc -l) corpus entries)"
done
[ $status -eq 0 ] || echo "a target failed: see $out/*.log"
exit $status
