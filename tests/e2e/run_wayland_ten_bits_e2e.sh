#!/usr/bin/env bash
# Ten bits a channel reaching a Wayland compositor, on a headless one whose outputs compose in
# 10 bits: 1920 x 1080 at scale 1 and 1920 x 1200 at scale 1.5 (1280 x 800 points). On each:
# - --list-screens says the program hands over 10 bits;
# - full-screen gradient-10 goes out in shared-memory buffers of 2:10:10:10 bits at the output's
#   mode size, and the output, copied in its own format, holds 1024 levels in the upper half of
#   each band and 256 in the lower, every pixel as the model has it;
# - an ordinary 8-bit screenshot equals calvorin-render's 8-bit gradient-10 but for the legend,
#   whose title says how many bits reach the display;
# - F1, to the grid, goes back to Qt's own buffers at scale 1 (and at 1.5 with Qt 6.8, which draws
#   at 1.5 itself) and to 8-bit buffers of the program's own surface at 1.5 with Qt 6.4, and the
#   grid equals calvorin-render's in every pixel.
# A third output, 1280 x 800 at scale 1.5, has no whole number of points (853 x 533): nothing of
# the program lands on it pixel for pixel, so --list-screens says 8 bits there, and full-screen
# gradient-10 goes out in Qt's own 8-bit buffers and settles (it is not painted over and over).
#
#   run_wayland_ten_bits_e2e.sh PROGRAM RENDER [SHOT_DIR]
#
# Needs sway, grim, wtype, ImageMagick and python3 (scripts/packages); the compositor and
# everything that talks to it run as lib_wayland.sh says. Screenshots, and the program's log of
# its Wayland requests when it fails, are kept in SHOT_DIR when it is given.
set -euo pipefail

program=$(realpath "$1")
render=$(realpath "$2")
shots=${3:-}
[ -n "$shots" ] && shots=$(realpath "$shots")
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")

source "$here/lib_wayland.sh"
wayland_require sway swaymsg grim wtype convert compare setpriv python3
wayland_work
wayland_session "$program"
cp "$here/wayland_screencopy.py" "$here/check_ten_bit_gradient.py" "$work/bin/"
chmod 644 "$work/bin/"*.py

cat >"$work/sway.conf" <<'CONF'
output HEADLESS-1 mode 1920x1080@60Hz position 0 0 scale 1 render_bit_depth 10
output HEADLESS-2 mode 1920x1200@60Hz position 1920 0 scale 1.5 render_bit_depth 10
output HEADLESS-3 mode 1280x800@60Hz position 3200 0 scale 1.5 render_bit_depth 10
CONF
start_headless_sway 3
keep_keyboard 300
# The program's Wayland requests tell which buffers it made.
program_env=(WAYLAND_DEBUG=1)

# Shared-memory buffers the program made of size $1 in wl_shm format $2 (a number, or a pattern).
buffers_made() {
  local size=$1 format=$2
  grep -cE "create_buffer\(new id wl_buffer[@#][0-9]+, [0-9]+, ${size%x*}, ${size#*x}, $((${size%x*} * 4)), $format\)" \
    "$work/out.log" || true
}

echo "== --list-screens"
listing=$(run "$work/bin/calvorin" --list-screens) || fail "--list-screens failed"
echo "$listing"
# Sorted by name: Qt 6.4 and 6.8 list a compositor's outputs in opposite orders.
summary=$(sort <<<"$listing" | cut -f1,2,5,9 | tr '\t\n' ' |')
[ "$summary" = "HEADLESS-1 1920x1080 1:1 10|HEADLESS-2 1920x1200 1:1 10|HEADLESS-3 1280x800 scaled 8|" ] ||
  fail "--list-screens gave $summary"

accept_welcome_before

XRGB8888=1
XRGB2101010=$((0x30335258))
for entry in "HEADLESS-1 1920x1080 1" "HEADLESS-2 1920x1200 1.5"; do
  read -r output size scale <<<"$entry"
  echo "== full-screen gradient-10 on $output, scale $scale"
  # The compositor gives the keyboard to a window that opens on the output it has in focus.
  run swaymsg focus output "$output" >/dev/null
  start_program --screen "$output" --full-screen --pattern gradient-10
  wait_tree "" "$fullscreen" || fail "--full-screen opened no full-screen window on $output"
  checked=
  for _ in $(seq 40); do
    shot=$(run /usr/bin/python3 "$work/bin/wayland_screencopy.py" "$output" "$work/home/shot.raw") ||
      fail "could not copy $output"
    read -r format width height stride <<<"$shot"
    [ "$format" = "$XRGB2101010" ] || fail "$output is copied in format $format, not 2:10:10:10"
    [ "$width"x"$height" = "$size" ] || fail "$output is copied at ${width}x$height, not $size"
    if timeout -k 5 60 /usr/bin/python3 "$work/bin/check_ten_bit_gradient.py" "$work/home/shot.raw" \
      "$width" "$height" "$stride" >"$work/levels.txt"; then
      checked=1
      break
    fi
    sleep 0.25
  done
  cat "$work/levels.txt"
  [ -n "$checked" ] || fail "$output does not show the 10-bit gradients"
  made=$(buffers_made "$size" "$XRGB2101010")
  [ "$made" -ge 1 ] || fail "the program made no 2:10:10:10 buffers of $size"
  echo "$output: $made buffers of $size in 2:10:10:10, every pixel as the model has it"
  same_as_render "$output-gradient-10" "$output" "$size" gradient-10 without-legend

  echo "== F1 on $output"
  made8=$(buffers_made "$size" "$XRGB8888")
  subsurfaces=$(grep -c "wl_subsurface[@#][0-9]*\.destroy()" "$work/out.log" || true)
  type_keys -k F1
  same_as_render "$output-grid" "$output" "$size" grid
  # At scale 1 the grid goes through Qt's own buffers; at 1.5 through the program's own surface in
  # 8-bit buffers with Qt 6.4, and through Qt's own buffers with Qt 6.8, which draws at 1.5.
  gone=$([ "$(grep -c "wl_subsurface[@#][0-9]*\.destroy()" "$work/out.log" || true)" -gt "$subsurfaces" ] && echo 1)
  if [ "$scale" = 1 ] || [ -n "$gone" ]; then
    [ -n "$gone" ] || fail "the program's own surface stayed on $output after F1"
    echo "$output: grid through Qt's own buffers"
  else
    [ "$(buffers_made "$size" "$XRGB8888")" -gt "$made8" ] || fail "no 8-bit buffers of $size after F1"
    echo "$output: grid through 8-bit buffers"
  fi
  close_main_window 100
done

echo "== full-screen gradient-10 on HEADLESS-3, which the compositor resamples"
run swaymsg focus output HEADLESS-3 >/dev/null
start_program --screen HEADLESS-3 --full-screen --pattern gradient-10
wait_tree "" "$fullscreen" || fail "--full-screen opened no full-screen window on HEADLESS-3"
# Qt 6.4 draws at twice the points there, 1706 x 1066; Qt 6.8 at the output's scale, 1280 x 800
# (which the compositor still resamples onto 853.33 x 533.33 points); in 8-bit xRGB or ARGB.
qt_buffers() { echo $(($(buffers_made 1706x1066 "[01]") + $(buffers_made 1280x800 "[01]"))); }
for _ in $(seq 100); do
  [ "$(qt_buffers)" -ge 1 ] && break
  sleep 0.1
done
[ "$(qt_buffers)" -ge 1 ] || fail "the full-screen window on HEADLESS-3 was never drawn"
sleep 1
commits=$(grep -c "wl_surface[@#][0-9]*\.commit()" "$work/out.log" || true)
sleep 1
[ "$(grep -c "wl_surface[@#][0-9]*\.commit()" "$work/out.log" || true)" = "$commits" ] ||
  fail "the full-screen window on HEADLESS-3 is drawn again and again"
grep -q "create_buffer(.*, $XRGB2101010)" "$work/out.log" && fail "the program made 2:10:10:10 buffers for HEADLESS-3"
echo "HEADLESS-3: Qt's own 8-bit buffers only, and the window settles"
close_main_window 100

echo "wayland ten bits e2e passed"
