# Sourced by the X11 end-to-end scripts. Every call of an X tool, ImageMagick or jq is bounded:
# one that hangs (a window that never maps for windowfocus --sync, a server that stops answering)
# fails the test instead of holding it until CTest's limit, and one that ignores SIGTERM is killed.
# timeout runs the program found on PATH, not these functions.
bounded_tool_seconds=30
xdotool() { timeout -k 5 "$bounded_tool_seconds" xdotool "$@"; }
xprop() { timeout -k 5 "$bounded_tool_seconds" xprop "$@"; }
xwininfo() { timeout -k 5 "$bounded_tool_seconds" xwininfo "$@"; }
setxkbmap() { timeout -k 5 "$bounded_tool_seconds" setxkbmap "$@"; }
import() { timeout -k 5 "$bounded_tool_seconds" import "$@"; }
convert() { timeout -k 5 "$bounded_tool_seconds" convert "$@"; }
compare() { timeout -k 5 "$bounded_tool_seconds" compare "$@"; }
jq() { timeout -k 5 "$bounded_tool_seconds" jq "$@"; }
