#!/usr/bin/env bash
# Drives the real program under a virtual X server with a window manager, as a user would: first
# run with the Welcome dialog (refused, then accepted), the frame's place and size, the test card,
# a pattern key, Alt+F4 writing "settings.dat", a second start that remembers, the lock lights,
# the full-screen window, File > Exit, Help > Welcome... refused, which ends the program
# without saving, a signal to end, which saves, a second signal, which ends at once, and the
# letter keys under a Cyrillic keyboard layout.
#
#   run_e2e.sh PROGRAM [SHOT_DIR]
#
# Needs xvfb-run, openbox, xdotool, x11-utils, setxkbmap and ImageMagick. Screenshots are kept in SHOT_DIR
# when it is given.
set -euo pipefail

program=$(realpath "$1")
shots=${2:-}

source "$(dirname "${BASH_SOURCE[0]}")/lib_x11.sh"
x11_under_xvfb 280 "$0" "$program" "$shots"
x11_setup failure.png

start() { start_program; }

focus() {
  xdotool windowfocus --sync "$1"
  sleep 0.3
}

# Sets X, Y, WIDTH and HEIGHT to a window's client area on the screen.
client_area() {
  local info
  info=$(xwininfo -id "$1")
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
}

# Percentage of pixels of a colour within a region ("WxH+X+Y") of a screenshot.
share() {
  convert "$work/$1.png" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
    -format "%[fx:int(mean*1000+0.5)/10]" info:
}

window_share() {
  client_area "$2"
  share "$1" "${WIDTH}x${HEIGHT}+${X}+${Y}" "$3"
}

# The canvas inside window $2 of screenshot $1, as "WxH+X+Y": the box that the pattern's black
# covers (the patterns checked here are black where they draw nothing else).
canvas_box() {
  client_area "$2"
  convert "$work/$1.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -fill white +opaque black -trim \
    -format "%wx%h+%[fx:page.x+$X]+%[fx:page.y+$Y]" info:
}

at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

# Takes screenshot $1 and runs check $2 on it until the check passes, for as long as a slow
# (sanitizer) build may need to repaint; fails with the check's last complaint.
until_shown() {
  local name=$1 check=$2 why
  for _ in $(seq 40); do
    shot "$name"
    why=$("$check" "$name") && return 0
    sleep 0.25
  done
  fail "$why"
}

shows_test_card() {
  local grey yellow
  grey=$(window_share "$1" "$frame" "#7F7F7F")
  yellow=$(window_share "$1" "$frame" "#BFBF00")
  at_least "$grey" 15 || { echo "the test card's grey covers only $grey% of the window"; return 1; }
  at_least "$yellow" 1 || { echo "the test card's yellow covers only $yellow% of the window"; return 1; }
}

# $2: the colour of the lines, white or, with red and green off, blue.
shows_grid_in() {
  local box black lines
  box=$(canvas_box "$1" "$frame")
  black=$(share "$1" "$box" "#000000")
  lines=$(share "$1" "$box" "$2")
  at_least "$black" 80 || { echo "the canvas $box is only $black% black"; return 1; }
  at_least "$lines" 1 || { echo "the canvas $box has only $lines% lines in $2"; return 1; }
  [ "$(window_share "$1" "$frame" "#7F7F7F")" = 0 ] || { echo "the test card's grey still shows"; return 1; }
  if [ "$2" != "#FFFFFF" ]; then
    [ "$(share "$1" "$box" "#FFFFFF")" = 0 ] || { echo "white lines remain in the canvas"; return 1; }
  fi
}
shows_grid() { shows_grid_in "$1" "#FFFFFF"; }
shows_blue_grid() { shows_grid_in "$1" "#0000FF"; }
shows_cyan_grid() { shows_grid_in "$1" "#00FFFF"; }

full_screen_grid() {
  at_least "$(share "$1" 1280x1024+0+0 "#000000")" 80 || { echo "the full-screen window is not mostly black"; return 1; }
  # Stretched over the whole screen, the grid reaches the corners, far from the frame.
  at_least "$(share "$1" 100x100+0+0 "$2")" 1 || { echo "no grid lines in $2 at the top left corner"; return 1; }
  at_least "$(share "$1" 100x100+1180+924 "$2")" 1 || { echo "no grid lines in $2 at the bottom right corner"; return 1; }
}
full_screen_white() { full_screen_grid "$1" "#FFFFFF"; }
full_screen_blue() {
  full_screen_grid "$1" "#0000FF" || return 1
  [ "$(share "$1" 1280x1024+0+0 "#FFFFFF")" = 0 ] || { echo "white remains with red and green off"; return 1; }
}

# The right end of the status bar, where the lock indicators are.
indicators() {
  client_area "$frame"
  convert "$work/$1.png" -crop "200x20+$((X + WIDTH - 220))+$((Y + HEIGHT - 20))" +repage "$work/$1-panes.png"
}
differs() { [ "$(compare -metric AE "$work/$1-panes.png" "$work/$2-panes.png" null: 2>&1)" != 0 ]; }
caps_shown() { indicators "$1" && differs locks-off "$1" || { echo "Caps Lock changed nothing in the status bar"; return 1; }; }
caps_gone() { indicators "$1" && ! differs locks-off "$1" || { echo "the status bar did not go back when Caps Lock went off"; return 1; }; }

first_pattern() { saved_pattern settings.dat; }

echo "== first run, refused"
start
welcome=$(wait_window Welcome) || fail "no Welcome dialog at the first start"
xdotool search --onlyvisible --name 'calvorin|Calvorin' >/dev/null 2>&1 && fail "a window came before the Welcome dialog"
shot refuse
focus "$welcome"
xdotool key Escape
wait_gone || fail "refusing the Welcome dialog did not end the program"
[ -e settings.dat ] && fail "refusing wrote settings.dat"

echo "== first run, accepted"
start
welcome=$(wait_window Welcome) || fail "no Welcome dialog after a refused first run"
focus "$welcome"
xdotool key Return
frame=$(wait_window Calvorin) || fail "no main window after accepting"
until_shown testcard shows_test_card
# On a 1024-pixel-high screen the frame, decorations included, is at (102, 102), 865 x 738.
client_area "$frame"
read -r left right top bottom < <(xprop -id "$frame" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
outer="$((X - left)),$((Y - top)) $((WIDTH + left + right))x$((HEIGHT + top + bottom))"
[ "$outer" = "102,102 865x738" ] || fail "the frame is at $outer, not 102,102 865x738"

focus "$frame"
xdotool key F1
until_shown grid shows_grid
xdotool key alt+F4
wait_gone || fail "Alt+F4 did not end the program"
[ -f settings.dat ] || fail "closing did not write settings.dat"
size=$(stat -c %s settings.dat)
[ "$size" = 50 ] || fail "settings.dat has $size bytes, not 50"
[ "$(first_pattern)" = 2 ] || fail "settings.dat starts with pattern $(first_pattern), not 2"

echo "== second run"
start
frame=$(wait_window Calvorin) || fail "no main window at the second start"
xdotool search --onlyvisible --name '^Welcome$' >/dev/null 2>&1 && fail "the Welcome dialog came again"
until_shown second shows_grid

echo "== lock indicators"
focus "$frame"
shot locks-off
indicators locks-off
xdotool key Caps_Lock
until_shown locks-caps caps_shown
xdotool key Caps_Lock
until_shown locks-off-again caps_gone

echo "== full screen"
xdotool key f
full=$(wait_full_screen) || fail "F opened no window the size of the screen"
until_shown full-screen full_screen_white
focus "$full"
xdotool key r
sleep 0.3
xdotool key g
until_shown full-screen-blue full_screen_blue
xdotool getwindowname "$full" >/dev/null 2>&1 || fail "R and G closed the full-screen window"
xdotool key Escape
wait_full_screen_gone || fail "Escape did not close the full-screen window"
until_shown after-full-screen shows_blue_grid

echo "== File > Exit"
focus "$frame"
xdotool key F7
sleep 0.3
xdotool key alt+f
sleep 0.5
shot file-menu
xdotool key x
wait_gone || fail "File > Exit did not end the program"
[ "$(first_pattern)" = 4 ] || fail "File > Exit wrote pattern $(first_pattern), not 4"

echo "== Help > Welcome..., refused"
start
frame=$(wait_window Calvorin) || fail "no main window at the third start"
cp settings.dat saved.dat
focus "$frame"
xdotool key F2
sleep 0.3
xdotool key alt+h
sleep 0.5
xdotool key w
welcome=$(wait_window Welcome) || fail "Help > Welcome... showed no dialog"
shot welcome-again
focus "$welcome"
xdotool key Escape
wait_gone || fail "refusing the Welcome dialog from the Help menu did not end the program"
cmp -s settings.dat saved.dat || fail "refusing from the Help menu wrote settings.dat"

echo "== SIGTERM"
start
frame=$(wait_window Calvorin) || fail "no main window at the fourth start"
focus "$frame"
xdotool key F1
until_shown before-sigterm shows_grid
kill -TERM "$pid"
wait_gone || fail "SIGTERM did not end the program"
[ "$(first_pattern)" = 2 ] || fail "SIGTERM wrote pattern $(first_pattern), not 2"

echo "== a second signal"
start
frame=$(wait_window Calvorin) || fail "no main window at the fifth start"
cp settings.dat saved.dat
focus "$frame"
xdotool key F7
sleep 0.5
# Stopped, the program gets both signals at once when it goes on, in an order of the system's
# choosing: the second ends it at once with 128 + its number.
kill -STOP "$pid"
kill -INT "$pid"
kill -TERM "$pid"
kill -CONT "$pid"
wait_end || fail "two signals did not end the program"
[ "$status" = 130 ] || [ "$status" = 143 ] || fail "two signals ended the program with status $status, not 130 or 143"
cmp -s settings.dat saved.dat || fail "a second signal still wrote settings.dat"

echo "== Cyrillic keyboard layout"
setxkbmap -layout ru,us
start
frame=$(wait_window Calvorin) || fail "no main window under the Cyrillic layout"
focus "$frame"
xdotool key Cyrillic_ka # the R key
until_shown cyrillic-red-off shows_cyan_grid
xdotool key alt+F4
wait_gone || fail "Alt+F4 did not end the program under the Cyrillic layout"
setxkbmap -layout us

echo "e2e passed"
