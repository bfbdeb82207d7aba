#!/usr/bin/env bash
# Builds the readers of outside input (the settings file, EDIDs) with libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer and runs each on its seed corpus for a bounded time. Inputs that
# crash one are left in the build directory; copy each into its seed folder (tests/fuzz/corpus
# for the settings reader) so the unit tests keep it as a regression case.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
out=${BUILD_DIR:-$root/build}/fuzz
runs=${FUZZ_RUNS:-500000}
seconds=${FUZZ_SECONDS:-60}

# fuzz NAME MAX_LEN SEEDS SOURCES...: builds tests/fuzz/NAME.cpp with the sources and QtCore (no
# widgets) and runs it. New inputs go to the build directory; the seeds in the source tree are
# only read.
fuzz() {
  local name=$1 max_len=$2 seeds=$3
  shift 3
  mkdir -p "$out/$name/corpus" "$out/$name/crashes"
  # shellcheck disable=SC2046
  clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$root" $(pkg-config --cflags Qt6Core) \
    "$root/tests/fuzz/$name.cpp" "$@" \
    $(pkg-config --libs Qt6Core) -o "$out/$name/$name"
  if ! "$out/$name/$name" -runs="$runs" -max_total_time="$seconds" -max_len="$max_len" \
    -artifact_prefix="$out/$name/crashes/" "$out/$name/corpus" "$seeds" >"$out/$name/fuzz.log" 2>&1; then
    tail -n 60 "$out/$name/fuzz.log"
    echo "$name failed; the input is in $out/$name/crashes/" >&2
    exit 1
  fi
  echo "$name: $(grep -E '^Done [0-9]+ runs' "$out/$name/fuzz.log")"
}

fuzz settings_reader_fuzz 4096 "$root/tests/fuzz/corpus" "$root/app/settings/settings_format.cpp" "$root/render/windows1252.cpp"
# Real monitors' EDIDs are the seeds; an EDID has at most 255 extension blocks of 128 bytes.
fuzz edid_reader_fuzz 32768 "$root/tests/edid/corpus" "$root/surfaces/monitors/edid.cpp"
