#!/usr/bin/env bash
# Drives a whole guided checkup of the real program under a virtual X server with a window
# manager: panels dismissed, verdicts given, the crosshair moved with the arrow keys, two defects
# marked at known pixels, the report saved by --report and read back; then the program ends with
# status 0 and writes "settings.dat" as at any exit.
#
#   run_checkup_e2e.sh PROGRAM [SHOT_DIR]
#
# Needs xvfb-run, openbox, xdotool, ImageMagick and jq (scripts/packages/e2e.txt).
set -euo pipefail

program=$(realpath "$1")
shots=${2:-}

source "$(dirname "${BASH_SOURCE[0]}")/lib_x11.sh"
x11_under_xvfb 110 "$0" "$program" "$shots"
x11_setup checkup-failure.png

shot_prefix=checkup-

keys() {
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.1
  done
}

# Starts the checkup with the arguments given and sets window to its window.
start_checkup() {
  start_program --checkup "$@"
  window=$(wait_window 'Calvorin checkup') || fail "no checkup window"
  xdotool windowfocus --sync "$window"
  sleep 0.3
}

write_accepted_settings settings.dat

start_checkup --report "$work/report.json" --idle-minutes 0
xdotool search --onlyvisible --name '^Calvorin$' >/dev/null 2>&1 && fail "the main window is shown"

echo "== the first panel over black, then black itself with the crosshair in the middle"
until_pixel panel 640 512 "24,24,24"
keys space
until_pixel black 643 512 "255,255,255"
[ "$(pixel black 640 512)" = "0,0,0" ] || fail "the crosshair covers the pixel it points at"

echo "== verdicts: black passes, white fails, then red with two defects"
keys y space n space
until_pixel red 0 0 "255,0,0"
# From (640, 512): five right and two tens down is (645, 532); Ctrl+Left is a hundred to the left.
keys Right Right Right Right Right shift+Down shift+Down m ctrl+Left Return
until_pixel marked 548 532 "255,255,255"
for at in "645 532" "545 532" "546 532" "545 533"; do
  # shellcheck disable=SC2086
  [ "$(pixel marked $at)" = "255,0,0" ] || fail "pixel ($at) under a mark or the crosshair is not red"
done
[ "$(pixel marked 639 532)" = "255,255,255" ] || fail "no ring around the mark at (645, 532)"

echo "== page up and down keep what was given; Escape ends and saves"
keys Page_Up space Page_Down space Escape
for _ in $(seq 50); do
  [ -s report.html ] && [ -s report.json ] && break
  sleep 0.2
done
[ -s report.json ] || fail "no report.json"
[ -s report.html ] || fail "no report.html"
shot summary

check() { [ "$(jq -c "$1" report.json)" = "$2" ] || fail "$1 is $(jq -c "$1" report.json), not $2"; }
check '.program' '"calvorin"'
check '.platform' '"xcb"'
check '.screen | [.width, .height, .oneToOne]' '[1280,1024,true]'
check '[.steps[0:4][] | .verdict]' '["pass","fail","skipped","skipped"]'
check '.steps[2].defects' '[{"x":645,"y":532},{"x":545,"y":532}]'
check '[.steps[] | .test]' '["black","white","red","green","blue","grey-5","grey-50","black-level","white-level","gamma","gradient","checkerboard","inversion","stripes-vertical","pixel-grid","text","testcard"]'
check '[.steps[4:][] | select(.seconds != 0 or .verdict != "skipped" or (.defects | length) != 0)] | length' '0'
check '.summary' '{"defects":2,"failed":1,"passed":1,"skipped":15}'
grep -q 'data:image/png;base64,' report.html || fail "the page has no map"

echo "== the next key closes, and the program ends as at any exit"
rm settings.dat
keys space
wait_end || fail "the program did not end"
[ "$status" = 0 ] || fail "the program ended with status $status"
[ "$(stat -c %s settings.dat 2>/dev/null)" = 50 ] || fail "settings.dat was not written at the end"

echo "== a signal to end saves the report without asking"
start_checkup --report "$work/signalled.html"
rm settings.dat
keys space y
kill -TERM "$pid"
wait_end || fail "the program did not end"
[ "$status" = 0 ] || fail "after SIGTERM the program ended with status $status"
[ "$(jq -c '[.steps[0].verdict, .steps[1].verdict, .summary.passed]' signalled.json)" = '["pass","skipped",1]' ] ||
  fail "the report saved on SIGTERM is not the run's"
[ -s signalled.html ] || fail "no signalled.html"
[ "$(stat -c %s settings.dat 2>/dev/null)" = 50 ] || fail "settings.dat was not written after SIGTERM"

echo "== a report that cannot be written: one line and status 1"
start_checkup --report "$work/no/such/folder/report.json"
keys Escape
sleep 0.5
keys space
wait_end || fail "the program did not end"
[ "$status" = 1 ] || fail "a report that could not be written ended with status $status"
[ "$(grep -c '^calvorin: ' out.log)" = 1 ] || fail "not one line on stderr: $(cat out.log)"
echo "checkup end-to-end: all passed"
