#!/usr/bin/env bash
# A monitor's EDID on X11. set_output_edid puts a real monitor's EDID (its panel 3840 x 2160) on
# the output of a virtual X server driven at 1920 x 1080, as a driver would; then --list-screens
# gives the panel's native mode, --monitor-info --json the EDID's facts and the bytes themselves,
# and full screen the still panel tests' legend with its line "The monitor scales", pixel for
# pixel as calvorin-render --native draws it.
#   run_edid_x11.sh CALVORIN CALVORIN_RENDER SET_OUTPUT_EDID EDID_FILE [SHOTS_DIR]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib_x11.sh"
program=$(realpath "$1")
render=$(realpath "$2")
setter=$(realpath "$3")
edid=$(realpath "$4")
shots=${5:-}
if [ -z "${CALVORIN_E2E_INSIDE:-}" ]; then
  # -noreset: the server resets when its last client leaves, and the property would go with the
  # setter.
  x11_run_under_xvfb 200 "1920x1080x24 -noreset" "$0" "$program" "$render" "$setter" "$edid" "$shots"
  exit
fi
x11_setup edid-failure.png
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

before=$(timeout -k 5 60 "$program" --list-screens) || fail "--list-screens failed"
# Fields by number: an empty model or serial is two tabs in a row, which read would merge.
field() { cut -f "$1" <<<"$2"; }
name=$(field 1 "$before")
native=$(field 10 "$before")
[ "$native" = unknown ] || fail "without an EDID the native mode is '$native', not unknown"
timeout -k 5 30 "$setter" "$name" "$edid" || fail "set_output_edid failed"

listed=$(timeout -k 5 60 "$program" --list-screens) || fail "--list-screens failed"
mode=$(field 2 "$listed") one=$(field 5 "$listed") model=$(field 7 "$listed") native=$(field 10 "$listed")
[ "$mode $one $native" = "1920x1080 1:1 3840x2160" ] || fail "--list-screens printed '$listed'"
expected_model=$(timeout -k 5 30 "$program" --monitor-info --edid "$edid" --json | jq -r '.[0].model')
[ "$model" = "$expected_model" ] || fail "--list-screens named the model '$model', its EDID '$expected_model'"

hex=$(od -An -v -tx1 "$edid" | tr -d ' \n')
info=$(timeout -k 5 60 "$program" --monitor-info --json) || fail "--monitor-info --json failed"
jq -e --arg name "$name" --arg hex "$hex" '
  length == 1 and .[0].connector == $name and .[0].edid == $hex and .[0].atNativeMode == false and
  .[0].nativeMode.width == 3840 and .[0].nativeMode.height == 2160 and
  .[0].currentMode.width == 1920 and .[0].currentMode.height == 1080' <<<"$info" >/dev/null ||
  fail "--monitor-info --json printed: $info"

timeout -k 5 60 "$render" --pattern checkerboard --size 1920x1080 --native 3840x2160 \
  --output "$work/expected.png" || fail "calvorin-render failed"
timeout -k 5 60 "$render" --pattern checkerboard --size 1920x1080 --output "$work/plain.png" ||
  fail "calvorin-render failed"
[ "$(compare -metric AE "$work/expected.png" "$work/plain.png" null: 2>&1)" != 0 ] ||
  fail "calvorin-render --native drew no warning"

start_program --screen "$name" --pattern checkerboard --full-screen
welcome=$(wait_window Welcome) || fail "no Welcome dialog before full screen on a first run"
xdotool windowfocus --sync "$welcome"
xdotool key Return
shot_prefix=edid-
until_screen_is legend "$work/expected.png" 60 || fail "the full-screen legend differs from calvorin-render --native in $differing pixels"
echo "PASS"
