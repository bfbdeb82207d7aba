#!/usr/bin/env bash
# The tests a user steers, full screen on a virtual X server (1280 x 1024): the custom colour's
# keys change its codes exactly, Shift alone leaves full screen open, the white window's Up widens
# it to the next share, both remembered in the preferences; a slideshow of two seconds steps
# through three patterns in a row and Space pauses it without closing full screen.
#
#   run_steered_x11.sh PROGRAM [SHOT_DIR]
#
# Needs xvfb-run, openbox, xdotool and ImageMagick (scripts/packages/e2e.txt).
set -euo pipefail

program=$(realpath "$1")
shots=${2:-}
[ -n "$shots" ] && shots=$(realpath "$shots")

source "$(dirname "${BASH_SOURCE[0]}")/lib_x11.sh"
x11_under_xvfb 150 "$0" "$program" "$shots"
x11_setup steered-failure.png
export HOME="$work" XDG_CONFIG_HOME="$work/config"

shot_prefix=steered-

start() {
  start_program "$@"
  full=$(wait_full_screen) || fail "no full-screen window"
  xdotool windowfocus --sync "$full" 2>/dev/null || true
  sleep 0.3
}

write_accepted_settings settings.dat

echo "== the custom colour's keys, full screen"
start --pattern custom-colour --colour 12,200,7 --full-screen
until_pixel colour-start 1270 10 12,200,7
xdotool key Up
until_pixel colour-up 1270 10 13,201,8
xdotool key shift+Up
until_pixel colour-shift-up 1270 10 29,217,24
xdotool key Right Down # red alone
until_pixel colour-red-down 1270 10 28,217,24
xdotool key shift
sleep 0.5
xdotool getwindowname "$full" >/dev/null 2>&1 || fail "Shift alone closed full screen"
until_pixel colour-after-shift 1270 10 28,217,24

echo "== the white window's share"
xdotool key Page_Down #: the white window at 10 %, 405 x 324 at (437, 350)
until_pixel window-10 640 512 255,255,255
for probe in "437 512 255,255,255" "436 512 0,0,0" "841 512 255,255,255" "842 512 0,0,0" \
             "640 350 255,255,255" "640 349 0,0,0" "640 673 255,255,255" "640 674 0,0,0"; do
  read -r x y colour <<<"$probe"
  [ "$(pixel window-10 "$x" "$y")" = "$colour" ] || fail "10 %: ($x, $y) is $(pixel window-10 "$x" "$y"), not $colour"
done
xdotool key Up # 18 %: 543 x 434 at (368, 295)
until_pixel window-18 368 512 255,255,255
for probe in "367 512 0,0,0" "910 512 255,255,255" "911 512 0,0,0" "640 295 255,255,255" "640 294 0,0,0" \
             "640 728 255,255,255" "640 729 0,0,0"; do
  read -r x y colour <<<"$probe"
  [ "$(pixel window-18 "$x" "$y")" = "$colour" ] || fail "18 %: ($x, $y) is $(pixel window-18 "$x" "$y"), not $colour"
done
xdotool key Escape
sleep 0.5
xdotool getwindowname "$full" >/dev/null 2>&1 && fail "Escape did not close full screen"
kill -TERM "$pid"
wait_end || fail "the program did not end"
conf="$work/config/calvorin/calvorin.conf"
grep -q '^colour=#1CD918$' "$conf" || fail "the colour the keys chose is not remembered: $(cat "$conf")"
grep -q '^windowPercent=18$' "$conf" || fail "the share the keys chose is not remembered"

echo "== a slideshow of two seconds, full screen"
start --pattern white --slideshow 2 --full-screen
seen=()
for _ in $(seq 100); do
  shot slide
  colour=$(pixel slide 1270 10)
  [ "${#seen[@]}" = 0 ] || [ "${seen[-1]}" != "$colour" ] && seen+=("$colour")
  [ "${#seen[@]}" -ge 4 ] && break
  sleep 0.1
done
# The solid fields in their Page Down order; the slideshow may have stepped once before full
# screen came up, so any four in a row will do.
order="255,255,255 0,0,0 255,0,0 0,255,0 0,0,255 0,255,255 255,0,255 255,255,0"
[ "${#seen[@]}" -ge 4 ] && [[ " $order " == *" ${seen[*]:0:4} "* ]] ||
  fail "the slideshow showed ${seen[*]}, not three steps in a row through the solid fields"
xdotool key space
sleep 0.3
shot paused
held=$(pixel paused 1270 10)
sleep 4.5
shot still-paused
[ "$(pixel still-paused 1270 10)" = "$held" ] || fail "Space did not pause the slideshow"
xdotool getwindowname "$full" >/dev/null 2>&1 || fail "Space closed full screen during the slideshow"
xdotool key space
moved=
for _ in $(seq 50); do
  shot resumed
  [ "$(pixel resumed 1270 10)" != "$held" ] && { moved=1; break; }
  sleep 0.1
done
[ -n "$moved" ] || fail "a second Space did not resume the slideshow"
kill -TERM "$pid"
wait_end || fail "the program did not end"

echo "steered x11 e2e passed"
