#!/usr/bin/env bash
# Ten bits per channel reach the X server. On a 1920 x 1080 screen of depth 30 the full-screen
# "gradient-10", read back with xwd (whose pixels keep the server's 10-bit fields), has 1024
# levels in each band's upper half and 256 in its lower half, every pixel as the model has it and
# the legend as the program draws a 10-bit picture; the same at Qt's scale factor 1.5, where the
# picture still goes out one pixel per device pixel. A window that Qt gives an 8-bit visual on
# that server (-visual) gets the 8-bit picture and legend; so does a screen of depth 24. At depth
# 30 the window's own view shows the 10-bit picture too, legend and all.
#
#   run_ten_bits_x11.sh PROGRAM TEN_BITS_CHECK [SHOT_DIR]
set -euo pipefail

program=$(realpath "$1")
check=$(realpath "$2")
shots=${3:-}
depth=${4:-}

source "$(dirname "${BASH_SOURCE[0]}")/lib_x11.sh"
if [ -z "${CALVORIN_E2E_INSIDE:-}" ]; then
  for depth in 30 24; do
    echo "== screen depth $depth"
    x11_run_under_xvfb 180 "1920x1080x$depth" "$0" "$program" "$check" "$shots" "$depth" || exit 1
  done
  echo "ten bits (X11) passed"
  exit 0
fi
x11_setup "ten-bits-$depth-failure.png"
unset QT_SCALE_FACTOR
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A run accepted before: no Welcome dialog comes first.
write_accepted_settings settings.dat

stop_program() {
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
}

# Reads the screen back with xwd (its arguments up to --) and checks it with the rest, until the
# check passes (the first paint may still be on its way) or ten seconds have passed.
screen_holds() {
  local name=$1 xwd_args=() passed=
  shift
  while [ "$1" != -- ]; do
    xwd_args+=("$1")
    shift
  done
  shift
  for _ in $(seq 40); do
    xwd "${xwd_args[@]}" -silent >"$work/$name.xwd" || fail "$name: xwd failed"
    if timeout -k 5 60 "$check" "$work/$name.xwd" "$@" >"$work/$name.log" 2>&1; then
      passed=1
      break
    fi
    sleep 0.25
  done
  sed "s/^/$name: /" "$work/$name.log"
  [ -n "$shots" ] && cp "$work/$name.xwd" "$shots/" || true
  [ -n "$passed" ]
}

# Runs the program full screen on gradient-10 with the given extra arguments and checks the
# screen's pixels, carrying CARRIED bits per channel. The check renders the legend under the same Qt
# scale factor as the program, whose legend glyphs follow it.
check_full_screen() {
  local name=$1 carried=$2
  shift 2
  start_program "$@" --pattern gradient-10 --full-screen
  wait_full_screen >/dev/null || fail "$name: no full-screen window"
  screen_holds "$name" -root -- "$carried" --legend || fail "$name: the screen does not show the $carried-bit gradient"
  stop_program
}

# What --list-screens says the program hands the server: the ninth field.
listed=$(timeout -k 5 60 "$program" --list-screens) || fail "--list-screens failed"
bits=$(cut -f9 <<<"$listed")
[ "$bits" = "$([ "$depth" = 30 ] && echo 10 || echo 8)" ] || fail "--list-screens at depth $depth printed '$listed'"

if [ "$depth" = 30 ]; then
  check_full_screen depth30 10
  QT_SCALE_FACTOR=1.5 check_full_screen depth30-scale1.5 10
  # A visual of depth 32 has eight bits per channel: the window that gets one gets eight.
  visual=$(timeout -k 5 30 xdpyinfo | awk '/visual id:/ { id = $3 } /depth: *32 planes/ && !found { found = id } END { print found }')
  [ -n "$visual" ] || fail "the server offers no visual of depth 32"
  check_full_screen depth30-visual32 8 -visual "$visual"

  # The window's own view, as wide as the window.
  start_program --pattern gradient-10
  frame=$(wait_window Calvorin) || fail "no main window"
  xdotool windowsize --sync "$frame" 1600 900 || true
  screen_holds view -id "$frame" -- --view || fail "the window's view does not show the 10-bit gradient"
  stop_program
else
  check_full_screen "depth$depth" 8
fi
echo "depth $depth passed"
