#!/usr/bin/env bash
# calvorin --exercise on a virtual X server (1280 x 1024): the warning alone never flashes and any
# other key ends it with status 0; after Y the square at the centre shows at least three of its
# five colours over successive screenshots, with black away from the square and the readout; an
# arrow key moves it by one pixel, and Escape ends the program with status 0, remembering where
# the square was left; so does a signal to end.
#
#   run_exerciser_x11.sh PROGRAM [SHOT_DIR]
#
# Needs xvfb-run, openbox, xdotool and ImageMagick (scripts/packages/e2e.txt).
set -euo pipefail

program=$(realpath "$1")
shots=${2:-}
[ -n "$shots" ] && shots=$(realpath "$shots")

source "$(dirname "${BASH_SOURCE[0]}")/lib_x11.sh"
x11_under_xvfb 110 "$0" "$program" "$shots"
x11_setup exerciser-failure.png
export HOME="$work" XDG_CONFIG_HOME="$work/config"

shot_prefix=exerciser-

start() {
  start_program --exercise "$@"
  window=$(wait_window 'Calvorin pixel exerciser') || fail "no exerciser window"
  xdotool windowfocus --sync "$window"
  sleep 0.3
}

write_accepted_settings settings.dat

# The first square is 64 x 64 with its top left pixel at ((1280 - 64) / 2, (1024 - 64) / 2).
left=608 top=480 centre_x=640 centre_y=512

echo "== the warning alone never flashes"
start
for i in 1 2 3 4; do
  shot "warning-$i"
  # No pure red, green or blue anywhere the square would be.
  if convert "$work/warning-$i.png" -crop "64x64+$left+$top" -unique-colors txt:- | grep -Eiq '#(FF0000|00FF00|0000FF)\b'; then
    fail "the warning flashed a colour where the square goes"
  fi
  sleep 0.1
done
xdotool key n
wait_end || fail "the program did not end"
[ "$status" = 0 ] || fail "a key other than Y during the warning gave status $status, not 0"

echo "== Y: the square cycles through its colours"
start
xdotool key y
sleep 0.5
colours=()
for i in $(seq 20); do
  shot "flash-$i"
  colours+=("$(pixel "flash-$i" $centre_x $centre_y)")
  [ "$i" -ge 6 ] && [ "$(printf '%s\n' "${colours[@]}" | sort -u | wc -l)" -ge 3 ] && break
  sleep 0.05
done
distinct=$(printf '%s\n' "${colours[@]}" | sort -u | wc -l)
[ "$distinct" -ge 3 ] || fail "the square showed only $distinct colours: ${colours[*]}"
for colour in "${colours[@]}"; do
  [[ "$colour" =~ ^(255,0,0|0,255,0|0,0,255|255,255,255|0,0,0)$ ]] || fail "the square showed $colour"
done
# Black away from the square and from the readout, which a centred square puts top left.
for point in "1270 10" "10 1015" "1270 1015" "640 300" "900 512"; do
  read -r x y <<<"$point"
  [ "$(pixel flash-1 "$x" "$y")" = "0,0,0" ] || fail "($x, $y) is $(pixel flash-1 "$x" "$y"), not black"
done

# A screenshot in which the square is not black, so that its edges show.
lit_shot() {
  for i in $(seq 40); do
    shot "$1"
    [ "$(pixel "$1" $centre_x $centre_y)" != "0,0,0" ] && return 0
    sleep 0.03
  done
  fail "the square never showed a colour"
}
lit_shot before
lit=$(pixel before $centre_x $centre_y)
[ "$(pixel before $left $centre_y)" = "$lit" ] || fail "the square does not start at column $left"
[ "$(pixel before $((left - 1)) $centre_y)" = "0,0,0" ] || fail "column $((left - 1)) is not black"

echo "== an arrow key moves it by one pixel"
xdotool key Right
sleep 0.3
lit_shot after
lit=$(pixel after $centre_x $centre_y)
[ "$(pixel after $((left + 1)) $centre_y)" = "$lit" ] || fail "column $((left + 1)) is not in the moved square"
[ "$(pixel after $left $centre_y)" = "0,0,0" ] || fail "column $left is still lit after Right"

xdotool key Escape
wait_end || fail "the program did not end"
[ "$status" = 0 ] || fail "Escape gave status $status, not 0"
grep -q '^x=609$' "$work/config/calvorin/calvorin.conf" || fail "where the square was left is not remembered"

echo "== a signal to end closes it in order"
rm -f "$work/config/calvorin/calvorin.conf"
start
xdotool key y
sleep 0.3
xdotool key Left
sleep 0.3
kill -TERM "$pid"
wait_end || fail "the program did not end"
[ "$status" = 0 ] || fail "SIGTERM gave status $status, not 0"
grep -q '^x=607$' "$work/config/calvorin/calvorin.conf" || fail "after SIGTERM, where the square was left is not remembered"
[ "$(stat -c %s settings.dat)" = 50 ] || fail "settings.dat was not written as at any exit"

echo "exerciser x11 e2e passed"
