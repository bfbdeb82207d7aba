#!/usr/bin/env bash
# Drives the real program under a virtual X server with a window manager, as a user would: first
# run with the Welcome dialog (refused, then accepted), the frame's place and size, the test card,
# a pattern key, Alt+F4 writing "settings.dat", a second start that remembers, the lock lights,
# the full-screen window, File > Exit, and Help > Welcome... refused, which ends the program
# without saving.
#
#   run_e2e.sh PROGRAM [SHOT_DIR]
#
# Needs xvfb-run, openbox, xdotool, xprop and ImageMagick. Screenshots are kept in SHOT_DIR when
# it is given.
set -euo pipefail

program=$(realpath "$1")
shots=${2:-}

if [ -z "${CALVORIN_E2E_INSIDE:-}" ]; then
  export CALVORIN_E2E_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$program" "$shots"
fi
unset QT_QPA_PLATFORM  # the program must use the X server, whatever the test environment says

work=$(mktemp -d)
trap 'rm -rf "$work"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null; [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true' EXIT
cd "$work"

# A window manager: decorations, Alt+F4, activation, as on a desktop.
openbox --sm-disable >"$work/wm.log" 2>&1 &
wm=$!
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

fail() {
  echo "FAIL: $*" >&2
  [ -n "$shots" ] && import -window root "$shots/failure.png" 2>/dev/null || true
  exit 1
}

# Polls for a visible window whose whole name matches; prints its id.
wait_window() {
  local name=$1 tries=${2:-100} id
  for _ in $(seq "$tries"); do
    id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}

wait_gone() {
  local tries=${1:-100}
  for _ in $(seq "$tries"); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; pid=; return 0; }
    sleep 0.2
  done
  return 1
}

start() {
  "$program" >"$work/out.log" 2>&1 &
  pid=$!
}

# Gives a window the keyboard; with no window manager the program would not see itself active.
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

shot() {
  import -window root "$work/$1.png"
  [ -n "$shots" ] && cp "$work/$1.png" "$shots/" || true
}

# Prints "WxH+X+Y" of the canvas inside window $2 of screenshot $1: the box that the pattern's
# black covers.
canvas_box() {
  client_area "$2"
  convert "$work/$1.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -fill white +opaque black -trim \
    -format "%wx%h+%[fx:page.x+$X]+%[fx:page.y+$Y]" info:
}

# Percentage of pixels of a colour within a region of a screenshot.
share() {
  convert "$work/$1.png" -crop "$2" +repage -fill black +opaque "$3" -fill white -opaque "$3" \
    -format "%[fx:int(mean*1000+0.5)/10]" info:
}

window_share() {
  client_area "$2"
  share "$1" "${WIDTH}x${HEIGHT}+${X}+${Y}" "$3"
}

at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }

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
sleep 0.5
shot testcard
# On a 1024-pixel-high screen the frame, decorations included, is at (102, 102), 865 x 738.
client_area "$frame"
read -r left right top bottom < <(xprop -id "$frame" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
outer="$((X - left)),$((Y - top)) $((WIDTH + left + right))x$((HEIGHT + top + bottom))"
[ "$outer" = "102,102 865x738" ] || fail "the frame is at $outer, not 102,102 865x738"
card_grey=$(window_share testcard "$frame" "#7F7F7F")
card_yellow=$(window_share testcard "$frame" "#BFBF00")
at_least "$card_grey" 15 || fail "the test card's grey covers only $card_grey% of the window"
at_least "$card_yellow" 1 || fail "the test card's yellow covers only $card_yellow% of the window"

focus "$frame"
xdotool key F1
sleep 0.5
shot grid
box=$(canvas_box grid "$frame")
black=$(share grid "$box" "#000000")
white=$(share grid "$box" "#FFFFFF")
at_least "$black" 80 || fail "the grid's canvas $box is only $black% black"
at_least "$white" 1 || fail "the grid's canvas $box has only $white% white lines"
[ "$(window_share grid "$frame" "#7F7F7F")" = 0 ] || fail "the test card's grey still shows after F1"

xdotool key alt+F4
wait_gone || fail "Alt+F4 did not end the program"
[ -f settings.dat ] || fail "closing did not write settings.dat"
size=$(stat -c %s settings.dat)
[ "$size" = 50 ] || fail "settings.dat has $size bytes, not 50"
first=$(od -An -t d4 -N 4 settings.dat | tr -d ' ')
[ "$first" = 2 ] || fail "settings.dat starts with pattern $first, not 2"

echo "== second run"
start
frame=$(wait_window Calvorin) || fail "no main window at the second start"
xdotool search --onlyvisible --name '^Welcome$' >/dev/null 2>&1 && fail "the Welcome dialog came again"
sleep 0.5
shot second
box=$(canvas_box second "$frame")
at_least "$(share second "$box" "#000000")" 80 || fail "the second start does not show the grid"

echo "== lock indicators"
# The status bar's right end shows "CAP" while Caps Lock is on, and nothing once it is off again.
focus "$frame"
indicators() {
  client_area "$frame"
  convert "$work/$1.png" -crop "200x20+$((X + WIDTH - 220))+$((Y + HEIGHT - 20))" +repage "$work/$1-panes.png"
}
shot locks-off
xdotool key Caps_Lock
sleep 0.5
shot locks-caps
xdotool key Caps_Lock
sleep 0.5
shot locks-off-again
indicators locks-off
indicators locks-caps
indicators locks-off-again
[ "$(compare -metric AE "$work/locks-off-panes.png" "$work/locks-caps-panes.png" null: 2>&1)" != 0 ] ||
  fail "Caps Lock changed nothing in the status bar"
[ "$(compare -metric AE "$work/locks-off-panes.png" "$work/locks-off-again-panes.png" null: 2>&1)" = 0 ] ||
  fail "the status bar did not go back when Caps Lock went off"

if [ "${CALVORIN_E2E_FULL_SCREEN:-1}" = 1 ]; then
  echo "== full screen"
  focus "$frame"
  xdotool key f
  full=
  for _ in $(seq 50); do
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
      client_area "$id"
      [ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 1024 ] && [ "$X" = 0 ] && [ "$Y" = 0 ] && full=$id
    done
    [ -n "$full" ] && break
    sleep 0.2
  done
  [ -n "$full" ] || fail "F opened no window the size of the screen"
  sleep 0.5
  shot full-screen
  # Stretched over 1280 x 1024 the grid reaches every edge, also where the frame is not.
  at_least "$(share full-screen 1280x1024+0+0 "#000000")" 80 || fail "the full-screen window does not show the grid"
  at_least "$(share full-screen 100x100+0+0 "#FFFFFF")" 1 || fail "no grid lines at the screen's top left corner"
  at_least "$(share full-screen 100x100+1180+924 "#FFFFFF")" 1 || fail "no grid lines at the screen's bottom right corner"
  focus "$full"
  xdotool key r
  sleep 0.3
  xdotool key g
  sleep 0.5
  shot full-screen-blue
  xdotool getwindowname "$full" >/dev/null 2>&1 || fail "R and G closed the full-screen window"
  [ "$(share full-screen-blue 1280x1024+0+0 "#FFFFFF")" = 0 ] || fail "white lines remain with red and green off"
  at_least "$(share full-screen-blue 1280x1024+0+0 "#0000FF")" 1 || fail "no blue lines with red and green off"
  xdotool key Escape
  sleep 0.8
  xdotool getwindowname "$full" >/dev/null 2>&1 && fail "Escape did not close the full-screen window"
  shot after-full-screen
  box=$(canvas_box after-full-screen "$frame")
  [ "$(share after-full-screen "$box" "#FFFFFF")" = 0 ] || fail "the view still shows white after red and green went off"
  at_least "$(share after-full-screen "$box" "#0000FF")" 1 || fail "the view does not show the blue lines"
fi

echo "== File > Exit"
focus "$frame"
xdotool key F7
sleep 0.3
xdotool key alt+f
sleep 0.3
shot file-menu
xdotool key x
wait_gone || fail "File > Exit did not end the program"
[ "$(od -An -t d4 -N 4 settings.dat | tr -d ' ')" = 4 ] || fail "File > Exit did not write pattern 4"

echo "== Help > Welcome..., refused"
start
frame=$(wait_window Calvorin) || fail "no main window at the third start"
cp settings.dat saved.dat
focus "$frame"
xdotool key F2
sleep 0.3
xdotool key alt+h
sleep 0.3
xdotool key w
welcome=$(wait_window Welcome) || fail "Help > Welcome... showed no dialog"
shot welcome-again
focus "$welcome"
xdotool key Escape
wait_gone || fail "refusing the Welcome dialog from the Help menu did not end the program"
cmp -s settings.dat saved.dat || fail "refusing from the Help menu wrote settings.dat"

echo "e2e passed"
