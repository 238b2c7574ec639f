#!/usr/bin/env bash
# Builds and runs the whole test suite: the host build, the host build under
# AddressSanitizer and UndefinedBehaviorSanitizer, the threaded tests under
# ThreadSanitizer, the fuzz targets for a fixed number of inputs each, and the
# big-endian 32-bit MIPS build under emulation.
# Installs the packages it needs (Debian). Usage: scripts/test-all.sh
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
summary=()

source scripts/need-packages.sh

passed=0
failed=0
status=0
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# Builds one configuration and runs its tests; a failing configuration does not stop the others.
run_config() {
  local name=$1; shift
  local start=$SECONDS
  echo "== configure and build: $name"
  cmake --preset "$name" >/dev/null
  cmake --build --preset "$name" -j "$jobs"
  echo "== test: $name"
  ctest --preset "$name" -j "$jobs" "$@" 2>&1 | tee "$log" || status=1
  local line total bad
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  if [ -z "$line" ]; then
    status=1
  else
    bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  fi
  summary+=("$name: $((SECONDS - start)) s")
}

need_packages cmake make g++ pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev

run_config dev
# The optimised build (the demo's and the benchmarks'): built, so its warnings fail the run too. Its
# tests are the dev build's, so they are not built again here.
echo "== configure and build: release"
cmake --preset release -DTR104_BUILD_TESTS=OFF >/dev/null
cmake --build --preset release -j "$jobs"
run_config asan
run_config tsan -L threaded

# The fuzz targets (clang's libFuzzer; scripts/fuzz-long.sh runs them for long).
need_packages clang-19 libclang-rt-19-dev
run_config fuzz

# The gateway's target: cross compiler, and qemu-mips to run the tests (docs/mips.md).
need_packages g++-mips-linux-gnu qemu-user
run_config mips

echo "== durations"
printf '  %s\n' "${summary[@]}"
echo "all configurations: $passed passed, $failed failed"
exit $status
