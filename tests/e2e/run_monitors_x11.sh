#!/usr/bin/env bash
# The full-screen window on X11 fills the monitor pixel for pixel at Qt's scale factors 1 and 1.5:
# on a 1280 x 1024 screen its screenshot equals calvorin-render's 1280 x 1024 image, also where
# 1024 rows are not a whole number of points. Also: --list-screens speaks of the monitor's own
# pixels, a first run with --pattern --full-screen passes through the Welcome dialog first and
# saves the pattern at exit, and with every monitor at once the window manager's close of one
# full-screen window closes all (needs xrandr, scripts/packages/e2e.txt).
#
#   run_monitors_x11.sh PROGRAM RENDER [SHOT_DIR]
set -euo pipefail

program=$(realpath "$1")
render=$(realpath "$2")
shots=${3:-}

source "$(dirname "${BASH_SOURCE[0]}")/lib_x11.sh"
x11_under_xvfb 280 "$0" "$program" "$render" "$shots"
x11_setup monitors-failure.png
unset QT_SCALE_FACTOR
export XDG_CONFIG_HOME="$work/config"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

timeout -k 5 60 "$render" --pattern grid --size 1280x1024 --output "$work/expected.png" || fail "calvorin-render failed"

# Alt+F4 on the main window must end the program. Right after full screen closes the first key
# was lost in about one run in five here, before the tests waited for the full-screen window to
# go (the focus still moving back is the suspect), so a key that closed nothing within 5 s is
# sent once more to the refocused window.
alt_f4_ends() {
  local frame=$1 pid=$2
  for _ in 1 2; do
    # Activated through the window manager, which closes the window it holds active on Alt+F4:
    # focus set behind its back may leave it holding the full-screen window that has gone.
    xdotool windowactivate --sync "$frame" || true
    sleep 0.3
    xdotool key alt+F4
    for _ in $(seq 25); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.2; done
  done
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.2; done
  return 1
}

for factor in 1 1.5; do
  echo "== scale factor $factor"
  export QT_SCALE_FACTOR=$factor
  rm -f settings.dat
  listed=$(timeout -k 5 60 "$program" --list-screens) || fail "--list-screens failed"
  [ "$(wc -l <<<"$listed")" = 1 ] || fail "--list-screens printed: $listed"
  IFS=$'\t' read -r name mode _ ratio one _ <<<"$listed"
  [ "$mode $ratio $one" = "1280x1024 $factor 1:1" ] || fail "--list-screens printed '$listed'"
  [ -e settings.dat ] && fail "--list-screens wrote settings.dat"

  start_program --screen "$name" --pattern grid --full-screen
  welcome=$(wait_window Welcome) || fail "no Welcome dialog before full screen on a first run"
  xdotool windowfocus --sync "$welcome"
  xdotool key Return
  full=$(wait_full_screen) || fail "no full-screen window after the Welcome dialog"
  until_screen_is "full-$factor" "$work/expected.png" || fail "at scale $factor the full-screen window differs from calvorin-render in $differing pixels"

  xdotool windowfocus --sync "$full"
  xdotool key Escape
  wait_full_screen_gone || fail "Escape did not close the full-screen window"
  frame=$(wait_window Calvorin) || fail "no main window after full screen"
  alt_f4_ends "$frame" "$pid" || fail "Alt+F4 did not end the program"
  wait_gone
  [ "$(saved_pattern settings.dat)" = 2 ] || fail "--pattern grid was not saved at exit"
  [ -e "$XDG_CONFIG_HOME/calvorin/calvorin.conf" ] && fail "--screen was remembered"
done

# Texts drawn by the renderer keep their glyphs whatever Qt's scale factor: the test card's
# captions must match too, not only its lines, and so must the chroma test's lines of text (drawn
# without anti-aliasing) and the inversion test's dot patterns with their names.
export QT_SCALE_FACTOR=1.5
for pattern in testcard chroma-444 inversion; do
  echo "== $pattern at scale factor 1.5"
  timeout -k 5 60 "$render" --pattern "$pattern" --size 1280x1024 --output "$work/expected-$pattern.png" ||
    fail "calvorin-render failed"
  # Not under timeout: the window is found by the program's own process id; the exit trap ends it.
  start_program --screen "$name" --pattern "$pattern" --full-screen
  full=$(wait_full_screen) || fail "no full-screen $pattern"
  until_screen_is "$pattern-1.5" "$work/expected-$pattern.png" || fail "at scale 1.5 the full-screen $pattern differs from calvorin-render in $differing pixels"
  xdotool windowfocus --sync "$full"
  xdotool key Escape
  wait_full_screen_gone || fail "Escape did not close the full-screen $pattern"
  frame=$(wait_window Calvorin) || fail "no main window after the $pattern"
  alt_f4_ends "$frame" "$pid" || fail "Alt+F4 did not end the program"
  wait_gone
done

# Every monitor at once, on the screen cut into two monitors side by side: the window manager's
# close (Alt+F4) of one of the full-screen windows closes both, as a key does, and leaves the
# main window with the keyboard.
echo "== every monitor: the window manager's close of one closes them all"
unset QT_SCALE_FACTOR
timeout -k 5 10 xrandr --setmonitor LEFT 640/169x1024/271+0+0 screen >/dev/null ||
  fail "xrandr could not make the left monitor"
timeout -k 5 10 xrandr --setmonitor RIGHT 640/169x1024/271+640+0 none >/dev/null ||
  fail "xrandr could not make the right monitor"
both_shown() { [ -n "$(program_windows_at 0 0 640 1024)" ] && [ -n "$(program_windows_at 640 0 640 1024)" ]; }
none_shown() { [ -z "$(program_windows_at 0 0 640 1024)$(program_windows_at 640 0 640 1024)" ]; }
start_program --screen all --full-screen --pattern grid
for _ in $(seq 100); do both_shown && break; sleep 0.2; done
both_shown || fail "--screen all did not open a full-screen window on each of the two monitors"
active=$(xdotool getactivewindow 2>/dev/null || true)
[ -n "$active" ] && { program_windows_at 0 0 640 1024; program_windows_at 640 0 640 1024; } | grep -qx "$active" ||
  fail "no full-screen window has the keyboard"
xdotool key alt+F4
for _ in $(seq 50); do none_shown && break; sleep 0.2; done
none_shown || fail "Alt+F4 on one full-screen window left another open"
frame=$(wait_window Calvorin) || fail "no main window after every monitor's full screen"
for _ in $(seq 50); do [ "$(xdotool getactivewindow 2>/dev/null)" = "$frame" ] && break; sleep 0.2; done
[ "$(xdotool getactivewindow 2>/dev/null)" = "$frame" ] || fail "the main window did not get the keyboard back"
alt_f4_ends "$frame" "$pid" || fail "Alt+F4 did not end the program"
wait_gone

echo "monitors (X11) passed"
