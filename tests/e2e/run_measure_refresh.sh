#!/usr/bin/env bash
# calvorin --measure-refresh on real display servers:
# - Wayland: a headless compositor whose one 1280 x 720 output runs at 60 Hz (its frames come
#   60 to 62.5 times a second); three seconds must give 58 to 63.5 Hz, synchronised, at least 150
#   frames and at most 6 dropped.
# - X11: a virtual X server, whose Present extension keeps a simulated clock: a well-formed line;
#   Escape, and a signal to end, end the measurement early with no line and status 1.
#
#   run_measure_refresh.sh PROGRAM
#
# Needs sway, xvfb-run and xdotool (scripts/packages). The compositor refuses to run as root, so
# as root it and the program run as an unprivileged user, made once for the end-to-end tests.
set -euo pipefail

program=$(realpath "$1")
here=$(dirname "${BASH_SOURCE[0]}")
# The X11 library first: its virtual X server is wanted, its window manager and clean-up are not,
# and the Wayland library's `fail` is the one that counts.
source "$here/lib_x11.sh"
source "$here/lib_wayland.sh"
wayland_require sway xvfb-run xdotool setpriv
wayland_work

# One line: connector, measured Hz, mode Hz (two decimals), frames, dropped, synchronised or not.
well_formed='^[^[:space:]]+	[0-9]+\.[0-9]{2}	[0-9]+\.[0-9]{2}	[0-9]+	[0-9]+	(synchronised|not synchronised)$'

echo "== X11"
# Every run is bounded: a measurement that hangs fails the test rather than holding it.
xvfb_run() { x11_run 60 1024x768x24 "$@"; }
status=0
xvfb_run "$program" --measure-refresh --seconds 1 >"$work/x11.out" 2>"$work/x11.log" || status=$?
[ "$status" = 0 ] || fail "X11: status $status"
[ "$(wc -l <"$work/x11.out")" = 1 ] || fail "X11: $(wc -l <"$work/x11.out") lines"
grep -Eq "$well_formed" "$work/x11.out" || fail "X11: malformed line '$(cat "$work/x11.out")'"
echo "X11: $(cat "$work/x11.out")"

# Escape or a signal to end stops it early: no line, status 1.
cat >"$work/early.sh" <<'SCRIPT'
"$1" --measure-refresh --seconds 30 >"$2" &
pid=$!
for _ in $(seq 50); do timeout -k 5 10 xdotool search --onlyvisible --class calvorin >/dev/null 2>&1 && break; sleep 0.1; done
sleep 0.5
if [ "$3" = escape ]; then timeout -k 5 10 xdotool key Escape; else kill -TERM "$pid"; fi
status=0
wait "$pid" || status=$?
exit "$status"
SCRIPT
for how in escape signal; do
  status=0
  xvfb_run bash "$work/early.sh" "$program" "$work/$how.out" "$how" 2>"$work/$how.log" || status=$?
  [ "$status" = 1 ] || fail "X11: ending by $how gave status $status, not 1"
  [ ! -s "$work/$how.out" ] || fail "X11: ending by $how still printed '$(cat "$work/$how.out")'"
done

echo "== Wayland"
wayland_session "$program"
cat >"$work/sway.conf" <<'CONF'
output HEADLESS-1 mode 1280x720@60Hz position 0 0 scale 1
CONF
start_headless_sway 1

status=0
run "$work/bin/calvorin" --measure-refresh --seconds 3 >"$work/wayland.out" 2>"$work/wayland.log" || status=$?
[ "$status" = 0 ] || fail "Wayland: status $status"
line=$(cat "$work/wayland.out")
grep -Eq "$well_formed" <<<"$line" || fail "Wayland: malformed line '$line'"
echo "Wayland: $line"
IFS=$'\t' read -r connector measured mode frames dropped synchronised <<<"$line"
[ "$connector" = HEADLESS-1 ] || fail "Wayland: measured on '$connector', not HEADLESS-1"
awk -v hz="$measured" 'BEGIN { exit !(hz >= 58 && hz <= 63.5) }' || fail "Wayland: $measured Hz is not 58 to 63.5"
[ "$synchronised" = synchronised ] || fail "Wayland: '$synchronised'"
[ "$frames" -ge 150 ] || fail "Wayland: only $frames frames"
[ "$dropped" -le 6 ] || fail "Wayland: $dropped frames dropped"
echo "passed"
