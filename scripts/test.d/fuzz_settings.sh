#!/usr/bin/env bash
# Builds the settings file reader with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer
# and runs it on the seed corpus for a bounded time. Inputs that crash it are left in the build
# directory; copy each into tests/fuzz/corpus so the unit tests keep it as a regression case.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=${BUILD_DIR:-$root/build}/fuzz
runs=${FUZZ_RUNS:-500000}
seconds=${FUZZ_SECONDS:-60}
mkdir -p "$out/corpus" "$out/crashes"

# Only the reader and the text conversion it uses, with QtCore: no widgets.
# shellcheck disable=SC2046
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$root" $(pkg-config --cflags Qt6Core) \
  "$root/tests/fuzz/settings_reader_fuzz.cpp" "$root/app/settings_format.cpp" "$root/render/windows1252.cpp" \
  $(pkg-config --libs Qt6Core) -o "$out/settings_reader_fuzz"

# New inputs go to the build directory; the seeds in the source tree are only read.
if ! "$out/settings_reader_fuzz" -runs="$runs" -max_total_time="$seconds" -max_len=4096 \
  -artifact_prefix="$out/crashes/" "$out/corpus" "$root/tests/fuzz/corpus" >"$out/fuzz.log" 2>&1; then
  tail -n 60 "$out/fuzz.log"
  echo "settings reader fuzzing failed; the input is in $out/crashes/" >&2
  exit 1
fi
grep -E '^Done [0-9]+ runs' "$out/fuzz.log"
