#!/usr/bin/env bash
# Full screen in the output's own pixels at fractional scales, on a headless compositor with two
# outputs: 1920 x 1200 at scale 1.5 (1280 x 800 points) and 2000 x 1250 at 1.25 (1600 x 1000).
# Qt 6.4 renders only at whole-number scales, and the program's own sub-surface fills each output;
# Qt 6.8 renders at the fractional scale itself, and its own buffers do. Either way each output
# must be filled pixel for pixel like calvorin-render at the mode's size. Checks:
# - --list-screens says 1:1 for both outputs, and their scales 1.5 and 1.25;
# - full-screen pixel-grid, checkerboard, testcard, chroma-444 and inversion on each equal
#   calvorin-render, 0 pixels differ;
# - a refresh measurement on the 1.5 output runs synchronised at 50 to 62 Hz (the best of three);
# - 20 runs of full screen on the 1.5 output, each ended by Escape and then the main window's
#   close, end by themselves within 5 seconds.
#
#   run_wayland_native_e2e.sh PROGRAM RENDER [SHOT_DIR]
#
# Needs sway, grim, wtype and ImageMagick (scripts/packages). The compositor refuses to run as
# root, so as root everything that talks to it runs as an unprivileged user, made once for the
# end-to-end tests. Screenshots are kept in SHOT_DIR when it is given.
set -euo pipefail

program=$(realpath "$1")
render=$(realpath "$2")
shots=${3:-}
[ -n "$shots" ] && shots=$(realpath "$shots")

here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$here/lib_wayland.sh"
wayland_require sway swaymsg grim wtype convert compare setpriv
wayland_work
wayland_session "$program"

cat >"$work/sway.conf" <<'CONF'
output HEADLESS-1 mode 1920x1200@60Hz position 0 0 scale 1.5
output HEADLESS-2 mode 2000x1250@60Hz position 1280 0 scale 1.25
CONF
start_headless_sway 2
keep_keyboard

echo "== --list-screens"
listing=$(run "$work/bin/calvorin" --list-screens) || fail "--list-screens failed"
echo "$listing"
# Sorted by name: Qt 6.4 and 6.8 list a compositor's outputs in opposite orders.
# The ratio is the output's own scale, whatever ratio Qt draws at there (2 on Qt 6.4).
summary=$(sort <<<"$listing" | cut -f1,2,4,5 | tr '\t\n' ' |')
[ "$summary" = "HEADLESS-1 1920x1200 1.5 1:1|HEADLESS-2 2000x1250 1.25 1:1|" ] || fail "--list-screens gave $summary"

# The first start asks its Welcome question; later ones go straight to the picture.
start_program --screen HEADLESS-1
wait_tree "" '"name": "Welcome"' || fail "no Welcome dialog at the first start"
sleep 0.5
type_keys -k Return
wait_tree "" "$main_window" || fail "no main window after the Welcome dialog"
close_main_window

for output in HEADLESS-1:1920x1200 HEADLESS-2:2000x1250; do
  for pattern in pixel-grid checkerboard testcard chroma-444 inversion; do
    start_program --screen "${output%%:*}" --full-screen --pattern "$pattern"
    wait_tree "" "$fullscreen" || fail "--full-screen opened no full-screen window on ${output%%:*}"
    same_as_render "$pattern-${output%%:*}" "${output%%:*}" "${output##*:}" "$pattern"
    close_main_window
  done
done

echo "== 20 full-screen runs on HEADLESS-1, each ended by Escape and the main window's close"
for i in $(seq 20); do
  start_program --screen HEADLESS-1 --full-screen --pattern pixel-grid
  wait_tree "" "$fullscreen" || fail "run $i: no full-screen window"
  type_keys -k Escape
  wait_tree ! "$fullscreen" || fail "run $i: Escape did not close the full-screen window"
  close_main_window 50
  grep -q "had not ended" "$work/out.log" && fail "run $i: the exit watchdog had to end the program"
done
echo "20 runs ended"

echo "== a refresh measurement on HEADLESS-1, paced on the sub-surface"
# The compositor draws in software here, and two outputs of 2.3 and 2.5 million pixels cost it
# frames even on an idle two-core machine (52.5 to 59 Hz seen there, 9 to 24 frames dropped):
# the best of three runs counts, and 50 Hz is the floor. Now and then (once in the Debian 13
# stage after every other test had run, never in a run of its own) the compositor presents no
# frame of a run for 5 seconds, which the program reports and ends on: that run counts as a miss.
best_refresh HEADLESS-1 50 62 150 --screen HEADLESS-1

echo "wayland native e2e passed"
