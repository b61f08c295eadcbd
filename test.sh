#!/usr/bin/env bash
# The whole test suite: a normal build, an AddressSanitizer + UBSan build,
# a ThreadSanitizer build of the threaded tests, and the fuzzers for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh

jobs=$(nproc)
root=${IGO_TEST_BUILD_ROOT:-build-test}
rm -rf "$root"

configure_and_test() {
  local dir=$1; shift
  local ctest_args=$1; shift
  echo "=== $dir ==="
  cmake -S . -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$root/$dir" -j "$jobs"
  # shellcheck disable=SC2086
  ctest --test-dir "$root/$dir" --output-on-failure -j "$jobs" $ctest_args
}

configure_and_test normal "" 
UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
  configure_and_test asan "" -DIGO_SANITIZE=address,undefined
TSAN_OPTIONS=halt_on_error=1 \
  configure_and_test tsan "-L threads" -DIGO_SANITIZE=thread
CC=clang CXX=clang++ \
  configure_and_test fuzz "-L fuzz" -DIGO_FUZZ=ON -DIGO_SANITIZE=address,undefined

echo "All test builds passed."
