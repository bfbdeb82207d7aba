# Sourced by the X11 end-to-end scripts: what each of them needs around its own steps.
#
#   source "$(dirname "${BASH_SOURCE[0]}")/lib_x11.sh"
#   x11_under_xvfb SECONDS "$0" ARGS...   # runs the script again under a virtual X server, bounded
#   x11_setup FAILURE_SHOT                # work folder, clean-up, window manager
#
# Then $work is the current folder, `fail` ends the test (a screenshot named FAILURE_SHOT in
# $shots, the program's output from $work/out.log), `wait_window NAME` prints a visible window's id,
# and the program's process, if the script keeps it in $pid, ends with the test.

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
  CALVORIN_E2E_INSIDE=1 timeout -k 5 "$seconds" xvfb-run -a -s "-screen 0 $screen -nolisten tcp" bash "$@"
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
