#!/usr/bin/env bash
# Checks the C++ formatting, builds everything and runs every test: once in build/, once under
# AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/. Fails on any failing test or sanitizer finding.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
bash scripts/setup.sh
# Formatting first: it fails in seconds, naming the files, before anything is built.
bash scripts/check_format.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp

bash scripts/build.sh build -DBUILD_TESTING=ON
(cd build && ctest --output-on-failure)

bash scripts/build.sh build-asan -DBUILD_TESTING=ON -DCALVORIN_SANITIZE=ON -DCALVORIN_BENCH=OFF
(cd build-asan && ctest --output-on-failure)

# Further checks (fuzzing, packaging) that need the builds above.
for check in scripts/test.d/*.sh; do
  [ -e "$check" ] || continue
  echo "== $(basename "$check")"
  BUILD_DIR=$root/build ASAN_BUILD_DIR=$root/build-asan bash "$check"
done
echo "All tests passed."
