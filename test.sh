#!/usr/bin/env bash
# The whole test suite: the format check, a normal build, an AddressSanitizer + UBSan build,
# a ThreadSanitizer build of the threaded tests, and the fuzzers for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-deps.sh
scripts/check-format.sh

jobs=$(nproc)
root=${IGO_TEST_BUILD_ROOT:-build-test}
rm -rf "$root"

# configure_and_test DIR BUILD_TARGET CTEST_LABEL [cmake options...]
configure_and_test() {
  local dir=$1 target=$2 label=$3; shift 3
  echo "=== $dir ==="
  cmake -S . -B "$root/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$root/$dir" -j "$jobs" --target "$target"
  ctest --test-dir "$root/$dir" --output-on-failure -j "$jobs" ${label:+-L "$label"}
}

configure_and_test normal all ""
UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
  configure_and_test asan all "" -DIGO_SANITIZE=address,undefined
TSAN_OPTIONS=halt_on_error=1 \
  configure_and_test tsan igo_threads_tests threads -DIGO_SANITIZE=thread
CC=clang CXX=clang++ \
  configure_and_test fuzz igo_fuzzers fuzz -DIGO_FUZZ=ON -DIGO_SANITIZE=address,undefined

echo "All test builds passed."
