#!/usr/bin/env bash
# Installs what is missing, then builds and tests twice: a Release build and a
# Debug build with AddressSanitizer and UndefinedBehaviorSanitizer. Every test
# runs headless under SDL's dummy drivers (the smoke tests under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

status=0
run_suite() {
  local dir=$1; shift
  echo "== $dir: configure and build"
  cmake -S . -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
  echo "== $dir: tests"
  (cd "$dir" && ctest --output-on-failure --no-tests=error -j"$jobs") || status=1
}

# The tests are asked for by name: scripts/run.sh configures build/ without
# them, and a cached choice would otherwise leave nothing to run.
run_suite build-asan -DCMAKE_BUILD_TYPE=Debug -DBRINDLE_SANITIZE=ON -DBRINDLE_TESTS=ON -DBRINDLE_BENCH=OFF
run_suite build -DCMAKE_BUILD_TYPE=Release -DBRINDLE_TESTS=ON -DBRINDLE_BENCH=ON
# The compositor again on its portable blenders alone, as on a processor
# without the vector ones: every test suite of the drawing code, and only
# those, has a name that begins with "Draw", and a pass that finds none fails.
echo "== build: drawing tests on the portable blenders"
(cd build && BRINDLE_PORTABLE=1 ctest --output-on-failure --no-tests=error -j"$jobs" -R '^Draw') || status=1
exit $status
