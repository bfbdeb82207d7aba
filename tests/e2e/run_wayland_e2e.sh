#!/usr/bin/env bash
# Drives the real program natively on Wayland: a headless compositor with three outputs, 1920 x
# 1080 at scale 1, 1600 x 1000 at scale 2 and 1280 x 800 at scale 1.5. Checks what --list-screens
# tells of them; that a first run with --screen HEADLESS-2 --full-screen --pattern grid fills that
# output pixel for pixel like calvorin-render; that F in the main window opens full screen on the
# chosen output and Escape closes it; and that closing the main window writes "settings.dat".
#
# Last, an output is unplugged under the full-screen window: that window must close, and the
# program must go on running. A compositor that can unplug a headless output (`output NAME
# unplug`) does so; one that cannot (sway 1.7) is given a second one nested in it, whose outputs
# are windows of the first: closing such a window takes its output away.
#
#   run_wayland_e2e.sh PROGRAM RENDER [SHOT_DIR]
#
# Needs sway, grim, wtype and ImageMagick (scripts/packages). The compositor refuses to run as
# root, so as root everything that talks to it runs as an unprivileged user, made once for this
# test. Screenshots are kept in SHOT_DIR when it is given.
set -euo pipefail

program=$(realpath "$1")
render=$(realpath "$2")
shots=${3:-}
[ -n "$shots" ] && shots=$(realpath "$shots")

source "$(dirname "${BASH_SOURCE[0]}")/lib_wayland.sh"
wayland_require sway swaymsg grim wtype convert compare setpriv
wayland_work
wayland_session "$program"

cat >"$work/sway.conf" <<'CONF'
output HEADLESS-1 mode 1920x1080 position 0 0 scale 1
output HEADLESS-2 mode 1600x1000 position 1920 0 scale 2
output HEADLESS-3 mode 1280x800 position 2720 0 scale 1.5
# The nested compositor's outputs keep the sizes it asks for.
for_window [app_id="wlroots"] floating enable
CONF
cat >"$work/nested.conf" <<'CONF'
output WL-1 mode 800x600 scale 1
output WL-2 mode 800x500 scale 2
xwayland disable
CONF
chmod 644 "$work/nested.conf"
failure_outputs="HEADLESS-1 HEADLESS-2"

start_headless_sway 3

keep_keyboard

first_pattern() { saved_pattern "$work/home/settings.dat"; }

echo "== --list-screens"
listing=$(run "$work/bin/calvorin" --list-screens) || fail "--list-screens failed"
echo "$listing"
# Sorted by name: Qt 6.4 and 6.8 list a compositor's outputs in opposite orders.
summary=$(sort <<<"$listing" | cut -f1,2,5 | tr '\t\n' ' |')
[ "$summary" = "HEADLESS-1 1920x1080 1:1|HEADLESS-2 1600x1000 1:1|HEADLESS-3 1280x800 scaled|" ] ||
  fail "--list-screens gave $summary"

echo "== first run, full screen on HEADLESS-2"
start_program --screen HEADLESS-2 --full-screen --pattern grid
wait_tree "" '"name": "Welcome"' || fail "no Welcome dialog at the first start"
sleep 0.5
type_keys -k Return
wait_tree "" "$fullscreen" || fail "--full-screen opened no full-screen window"
same_as_render grid-headless-2 HEADLESS-2 1600x1000 grid
[ -e "$work/home/settings.dat" ] && fail "settings.dat was written before the program was closed"
close_main_window
[ -f "$work/home/settings.dat" ] || fail "closing did not write settings.dat"
[ "$(first_pattern)" = 2 ] || fail "settings.dat starts with pattern $(first_pattern), not 2 (grid)"

echo "== F in the main window, test card on HEADLESS-1"
# Chosen by its number in the listing, wherever the compositor's order puts it.
number=$(grep -n "^HEADLESS-1"$'\t' <<<"$listing" | cut -d: -f1)
start_program --screen "$number" --pattern testcard
wait_tree "" "$main_window" || fail "no main window at the second start"
in_tree '"name": "Welcome"' && fail "the Welcome dialog came again"
sleep 0.5
type_keys f
wait_tree "" "$fullscreen" || fail "F opened no full-screen window"
same_as_render testcard-headless-1 HEADLESS-1 1920x1080 testcard
type_keys -k Escape
wait_tree ! "$fullscreen" || fail "Escape did not close the full-screen window"
close_main_window
[ "$(first_pattern)" = 1 ] || fail "settings.dat starts with pattern $(first_pattern), not 1 (testcard)"

echo "== an output unplugged under the full-screen window"
# An output that does not exist tells whether the command is known at all.
unplug_answer=$(run swaymsg output NO-SUCH-OUTPUT unplug 2>&1 || true)
if [[ $unplug_answer == *"unknown output"* ]]; then
  start_program --screen HEADLESS-2 --full-screen --pattern grid-circle
  wait_tree "" "$fullscreen" || fail "--full-screen opened no full-screen window on HEADLESS-2"
  same_as_render grid-circle-headless-2 HEADLESS-2 1600x1000 grid-circle
  run swaymsg output HEADLESS-2 unplug >/dev/null || fail "sway did not unplug HEADLESS-2"
else
  start_sway wayland-2 WAYLAND_DISPLAY=wayland-1 WLR_BACKENDS=wayland WLR_WL_OUTPUTS=2 WLR_RENDERER=pixman \
    sway -c "$work/nested.conf" || fail "the nested compositor did not start"
  session_env=("${outer_env[@]}" WAYLAND_DISPLAY=wayland-2 SWAYSOCK="$socket" QT_QPA_PLATFORM=wayland)
  start_program --screen WL-2 --full-screen --pattern grid-circle
  wait_tree "" "$fullscreen" || fail "--full-screen opened no full-screen window on the nested compositor"
  same_as_render grid-circle-wl-2 WL-2 800x500 grid-circle
  (cd "$work/home" && exec "${as_user[@]}" env -i "${outer_env[@]}" swaymsg '[title="wlroots - WL-2"] kill') >/dev/null
fi
wait_tree ! "$fullscreen" || fail "the full-screen window outlived its output"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended when its full-screen output went away"
in_tree "$main_window" || fail "the main window went away with the other output"
close_main_window
[ "$(first_pattern)" = 5 ] || fail "settings.dat starts with pattern $(first_pattern), not 5 (grid-circle)"

echo "wayland e2e passed"
