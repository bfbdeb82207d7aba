# Sourced by the X11 end-to-end scripts: what each of them needs around its own steps.
#
#   source "$(dirname "${BASH_SOURCE[0]}")/lib_x11.sh"
#   x11_under_xvfb SECONDS "$0" ARGS...   # runs the script again under a virtual X server, bounded
#   x11_setup FAILURE_SHOT                # work folder, clean-up, window manager
#
# Then $work is the current folder, `fail` ends the test (a screenshot named FAILURE_SHOT in
# $shots, the program's output from $work/out.log), and the program's process, if the script keeps
# it in $pid, ends with the test. Also, besides lib_common.sh's:
#
#   start_program ARGS...          # $program in the background, its output in $work/out.log; $pid
#   wait_window NAME               # prints the id of a visible window of that whole name
#   program_windows_at X Y W H     # the program's visible windows of that place and size
#   wait_full_screen, wait_full_screen_gone   # the program's window the size of the screen
#   shot NAME                      # $work/NAME.png of the screen, kept in $shots as $shot_prefix NAME
#   pixel NAME X Y                 # a pixel of shot NAME as "r,g,b"
#   until_pixel NAME X Y COLOUR    # shoots NAME until that pixel has the colour
#   until_screen_is NAME EXPECTED [TRIES]   # shoots NAME until it equals the image; $differing

source "$(dirname "${BASH_SOURCE[0]}")/lib_common.sh"

# Every call of an X tool, ImageMagick or jq is bounded: one that hangs (a window that never maps
# for windowfocus --sync, a server that stops answering) fails the test instead of holding it until
# CTest's limit, and one that ignores SIGTERM is killed. timeout runs the program found on PATH,
# not these functions.
bounded_tool_seconds=30
xdotool() { timeout -k 5 "$bounded_tool_seconds" xdotool "$@"; }
xprop() { timeout -k 5 "$bounded_tool_seconds" xprop "$@"; }
xwininfo() { timeout -k 5 "$bounded_tool_seconds" xwininfo "$@"; }
setxkbmap() { timeout -k 5 "$bounded_tool_seconds" setxkbmap "$@"; }
import() { timeout -k 5 "$bounded_tool_seconds" import "$@"; }
convert() { timeout -k 5 "$bounded_tool_seconds" convert "$@"; }
compare() { timeout -k 5 "$bounded_tool_seconds" compare "$@"; }
jq() { timeout -k 5 "$bounded_tool_seconds" jq "$@"; }
xwd() { timeout -k 5 "$bounded_tool_seconds" xwd "$@"; }

# Outside the virtual X server, runs the script there instead, bounded below CTest's own limit so
# that the server and the program end with the test; inside it, returns.
x11_under_xvfb() {
  local seconds=$1
  shift
  [ -n "${CALVORIN_E2E_INSIDE:-}" ] && return 0
  export CALVORIN_E2E_INSIDE=1
  exec timeout -k 5 "$seconds" xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$@"
}

# Runs a script under a virtual X server with the screen SCREEN (WIDTHxHEIGHTxDEPTH), bounded, and
# returns its status: for a script that needs more than one server, one after the other.
x11_run_under_xvfb() {
  local seconds=$1 screen=$2
  shift 2
  CALVORIN_E2E_INSIDE=1 x11_run "$seconds" "$screen" bash "$@"
}

# Runs a command under a virtual X server of its own with the screen SCREEN, bounded; the program
# uses that server, whatever display or platform the test's environment names.
x11_run() {
  local seconds=$1 screen=$2
  shift 2
  timeout -k 5 "$seconds" xvfb-run -a -s "-screen 0 $screen -nolisten tcp" \
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY "$@"
}

x11_cleanup() {
  rm -rf "$work"
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
}

x11_setup() {
  failure_shot=$1
  unset QT_QPA_PLATFORM # the program must use the X server, whatever the test environment says
  work=$(mktemp -d)
  trap x11_cleanup EXIT
  cd "$work"
  # A window manager: decorations, Alt+F4, activation, as on a desktop. Now and then it cannot
  # open the display it is started on just after the server came up ("Failed to open the
  # display"), and without it Alt+F4 closes nothing: it is started again until it runs.
  local attempt
  for attempt in 1 2 3; do
    openbox --sm-disable >>"$work/wm.log" 2>&1 &
    wm=$!
    for _ in $(seq 50); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      kill -0 "$wm" 2>/dev/null || break
      sleep 0.1
    done
    kill "$wm" 2>/dev/null || true
    sleep 0.5
  done
  fail "the window manager did not start: $(cat "$work/wm.log")"
}

fail() {
  echo "FAIL: $*" >&2
  [ -n "$shots" ] && import -window root "$shots/$failure_shot" 2>/dev/null || true
  [ -s "$work/out.log" ] && sed 's/^/program: /' "$work/out.log" >&2
  exit 1
}

# Polls for a visible window whose whole name matches; prints its id.
wait_window() {
  local name=$1 id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.2
  done
  return 1
}

start_program() {
  "$program" "$@" >"$work/out.log" 2>&1 &
  pid=$!
}

# Prints the ids of the program's visible windows at X,Y of WIDTH x HEIGHT, one a line.
program_windows_at() {
  local x=$1 y=$2 width=$3 height=$4 id info
  for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    grep -q "Absolute upper-left X: *$x\$" <<<"$info" && grep -q "Absolute upper-left Y: *$y\$" <<<"$info" &&
      grep -q "Width: $width\$" <<<"$info" && grep -q "Height: $height\$" <<<"$info" && echo "$id"
  done
  return 0
}

# Prints the id of the program's window that covers the whole screen, if one is shown.
full_screen_shown() {
  local size
  size=$(xdotool getdisplaygeometry) || return 1
  program_windows_at 0 0 "${size% *}" "${size#* }" | head -1 | grep .
}
wait_full_screen() {
  for _ in $(seq 100); do
    full_screen_shown && return 0
    sleep 0.2
  done
  return 1
}
wait_full_screen_gone() {
  for _ in $(seq 100); do
    full_screen_shown >/dev/null || return 0
    sleep 0.2
  done
  return 1
}

shot_prefix=
shot() {
  import -window root "$work/$1.png"
  [ -n "$shots" ] && cp "$work/$1.png" "$shots/$shot_prefix$1.png" || true
}

# The colour of one pixel of a screenshot, as "r,g,b".
pixel() {
  convert "$work/$1.png" -format "%[fx:int(255*p{$2,$3}.r+0.5)],%[fx:int(255*p{$2,$3}.g+0.5)],%[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# Takes screenshots until the pixel at x, y shows the colour, for as long as a slow build may need.
until_pixel() {
  local name=$1 x=$2 y=$3 colour=$4 seen
  for _ in $(seq 40); do
    shot "$name"
    seen=$(pixel "$name" "$x" "$y")
    [ "$seen" = "$colour" ] && return 0
    sleep 0.25
  done
  fail "$name: ($x, $y) is $seen, not $colour"
}

# Takes screenshot NAME until it equals the image EXPECTED in every pixel, TRIES times at most (40
# unless given); $differing is how many pixels differed last.
until_screen_is() {
  local name=$1 expected=$2 tries=${3:-40}
  differing=
  for _ in $(seq "$tries"); do
    import -window root "$work/$name.png"
    differing=$(compare -metric AE "$work/$name.png" "$expected" null: 2>&1 || true)
    [ "$differing" = 0 ] && break
    sleep 0.25
  done
  [ -n "$shots" ] && cp "$work/$name.png" "$shots/$shot_prefix$name.png" || true
  [ "$differing" = 0 ]
}
