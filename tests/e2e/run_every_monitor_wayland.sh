#!/usr/bin/env bash
# Every monitor at once, natively on Wayland: a headless compositor with three outputs, 1920 x 1080
# at scale 1, 1600 x 1000 at scale 2 and 1280 x 720 at scale 1. --screen all --full-screen
# --pattern testcard must fill each output pixel for pixel like calvorin-render at its size; F1
# typed into them turns every output into the grid; Escape closes them all, and so does the
# compositor closing one of them; closing the main window writes "settings.dat" with the grid's
# number. Each full-screen window holds an idle
# inhibitor, so the compositor does not blank it.
#
#   run_every_monitor_wayland.sh PROGRAM RENDER [SHOT_DIR]
#
# Needs sway, grim, wtype, jq and ImageMagick (scripts/packages); the compositor and everything
# that talks to it run as lib_wayland.sh says. Screenshots are kept in SHOT_DIR when it is given.
set -euo pipefail

program=$(realpath "$1")
render=$(realpath "$2")
shots=${3:-}
[ -n "$shots" ] && shots=$(realpath "$shots")

source "$(dirname "${BASH_SOURCE[0]}")/lib_wayland.sh"
wayland_require sway swaymsg grim wtype convert compare setpriv jq
wayland_work
wayland_session "$program"

cat >"$work/sway.conf" <<'CONF'
output HEADLESS-1 mode 1920x1080 position 0 0 scale 1
output HEADLESS-2 mode 1600x1000 position 1920 0 scale 2
output HEADLESS-3 mode 1280x720 position 2720 0 scale 1
CONF
failure_outputs="HEADLESS-1 HEADLESS-2 HEADLESS-3"

start_headless_sway 3

keep_keyboard

first_pattern() { saved_pattern "$work/home/settings.dat"; }

# How many full-screen windows the compositor's layout holds.
count_tree() {
  local layout
  layout=$(run swaymsg -t get_tree) || { echo 0; return; }
  grep -c "$1" <<<"$layout" || true
}
# How many windows of the layout pass the jq test SELECTION.
count_windows() {
  run swaymsg -t get_tree |
    timeout -k 5 10 jq "[recurse(.nodes[]?, .floating_nodes[]?) | select($1)] | length"
}
# Polls, for up to 10 s, until the command prints EXPECTED.
wait_printed() {
  local expected=$1
  shift
  for _ in $(seq 100); do
    [ "$("$@")" = "$expected" ] && return 0
    sleep 0.1
  done
  return 1
}
wait_count() { wait_printed "$1" count_tree "$2"; }
wait_windows() { wait_printed "$1" count_windows "$2"; }

outputs=("HEADLESS-1 1920x1080" "HEADLESS-2 1600x1000" "HEADLESS-3 1280x720")

echo "== first run, --screen all --full-screen --pattern testcard"
start_program --screen all --full-screen --pattern testcard
wait_tree "" '"name": "Welcome"' || fail "no Welcome dialog at the first start"
sleep 0.5
type_keys -k Return
wait_count 3 "$fullscreen" || fail "--screen all opened $(count_tree "$fullscreen") full-screen windows, not 3"
for entry in "${outputs[@]}"; do
  read -r output size <<<"$entry"
  same_as_render "testcard-$output" "$output" "$size" testcard
done

echo "== an idle inhibitor on each full-screen window"
# The compositor counts an inhibitor only on a visible window: it says so per window.
inhibiting='.name == "calvorin" and .inhibit_idle == true'
wait_windows 3 "$inhibiting" ||
  fail "$(count_windows "$inhibiting") of the 3 full-screen windows hold off idle blanking"

echo "== F1 turns every output into the grid"
type_keys -k F1
for entry in "${outputs[@]}"; do
  read -r output size <<<"$entry"
  same_as_render "grid-$output" "$output" "$size" grid
done

echo "== Escape closes them all"
type_keys -k Escape
wait_count 0 "$fullscreen" || fail "Escape left $(count_tree "$fullscreen") full-screen windows open"
kill -0 "$pid" 2>/dev/null || fail "the program ended with its full-screen windows"

echo "== the desktop closing one of them closes them all"
# sway's kill is what its close shortcut does: the window is asked to close, as a window menu's
# Close asks on other desktops. The one killed is not the one with the keyboard.
type_keys f
wait_count 3 "$fullscreen" || fail "F opened $(count_tree "$fullscreen") full-screen windows, not 3"
# The sway node of each window: its id, name and output (the workspace's parent).
windows_by_output() {
  run swaymsg -t get_tree |
    timeout -k 5 10 jq -r '.nodes[] | .name as $output | recurse(.nodes[]?, .floating_nodes[]?) |
      select(.name == "calvorin") | "\(.id) \($output) \(.focused)"'
}
killed=$(windows_by_output | awk '$2 == "HEADLESS-3" && $3 == "false" { print $1 }')
[ -n "$killed" ] || fail "no full-screen window without the keyboard on HEADLESS-3: $(windows_by_output)"
run swaymsg "[con_id=$killed] kill" >/dev/null || fail "sway could not close the full-screen window $killed"
wait_count 0 "$fullscreen" || fail "closing one left $(count_tree "$fullscreen") full-screen windows open"
kill -0 "$pid" 2>/dev/null || fail "the program ended with its full-screen windows"
wait_windows 1 '.name == "Calvorin" and .focused' || fail "the main window did not get the keyboard back"

[ -e "$work/home/settings.dat" ] && fail "settings.dat was written before the program was closed"
close_main_window
[ -f "$work/home/settings.dat" ] || fail "closing did not write settings.dat"
[ "$(first_pattern)" = 2 ] || fail "settings.dat starts with pattern $(first_pattern), not 2 (grid)"

echo "every monitor wayland e2e passed"
