#!/usr/bin/env bash
# The program on the compositors of the two big desktops, each in a D-Bus session of its own.
#
# KDE's KWin, a virtual output of 1920 x 1200 pixels at scale 1.5 (1280 x 800 points):
# - --list-screens names the output, says 1920x1200, 1:1 and 10 bits (the program hands over
#   2:10:10:10 shared-memory buffers), and an unknown native mode;
# - --monitor-info --json asks KWin's output device for the output's EDID, hears that it has
#   none, and says null for it and for the native mode;
# - full-screen pixel-grid, as KWin composed it at the output's resolution, equals calvorin-render
#   at 1920 x 1200, 0 pixels differ, and the program ends on SIGTERM with status 0;
# - full-screen gradient-10 goes out in 2:10:10:10 buffers of 1920 x 1200, and KWin shows it in
#   8 bits with the levels it should.
# KWin 5.27 scales the output by --scale and is shot through its ScreenShot2 interface. It rounds
# each 10-bit level v to the nearest 8-bit one: every pixel is within 1 of round(v * 255 / 1023),
# and the upper half of each band (v) differs from the lower (v with its two lowest bits cleared)
# in many columns, which an 8-bit picture, the same in both halves, cannot do.
# KWin 6.3 ignores --scale and gets its scale through its output management (kscreen-doctor).
# Without a GPU it composes with QPainter into shared-memory buffers of its own, read through
# /proc; only a frame composed after the program started counts. QPainter keeps the upper 8 of
# the 10 bits: every pixel is exactly v >> 2, the same in both halves of a band, so there the ten
# bits show only in the buffers the program hands over.
#
# GNOME's mutter, a headless virtual monitor of 1920 x 1200, run as a GNOME session: mutter 48 at
# scale 1.5 (set with gdctl; Qt 6.8 draws natively at 1.5 there), mutter 43 at 1, its only scale
# without experimental settings. It offers no screenshot without its shell, so this proves only
# that the program lives there: --list-screens lists the monitor at its mode, 1:1, with the scale
# as its device pixel ratio and 10 bits; full screen opens (mutter configures a window of the
# monitor's size in points, which gets a picture of 1920 x 1200 pixels) and ends on SIGTERM with
# status 0; and --measure-refresh prints a synchronised rate from 55 to 65 Hz over at least 100
# frames (the best of three).
#
#   run_wayland_desktops_e2e.sh PROGRAM RENDER
#
# Needs kwin_wayland, mutter, dbus-daemon, ImageMagick, and kscreen-doctor for KWin 6,
# python3-dbus for KWin 5, gdctl (python3-gi) for mutter 48 (scripts/packages).
# The compositors refuse to run as root, so as root everything that talks to them runs as an
# unprivileged user, made once for the end-to-end tests.
set -euo pipefail

program=$(realpath "$1")
render=$(realpath "$2")

here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
source "$here/lib_wayland.sh"
wayland_require kwin_wayland mutter dbus-daemon convert compare setpriv pgrep
wayland_work
wayland_session "$program"
plain_env=("${session_env[@]}")

timeout -k 5 60 "$render" --pattern pixel-grid --size 1920x1200 --output "$work/expected.png" ||
  fail "calvorin-render drew no pixel-grid"
timeout -k 5 60 convert "$work/expected.png" -alpha off "$work/expected.ppm"

accept_welcome_before

# Full screen, in the background, with the environment given (VAR=value...).
full_screen() {
  program_env=("$@")
  start_program --full-screen --pattern "$pattern"
}
end_program() {
  kill -0 "$pid" 2>/dev/null || fail "full-screen $pattern ended by itself"
  kill -TERM "$pid"
  wait_end 100 || fail "full-screen $pattern did not end within 10 s of SIGTERM"
  [ "$status" = 0 ] || fail "full-screen $pattern ended on SIGTERM with status $status"
  echo "$desktop: full-screen $pattern ended on SIGTERM with status 0"
}

echo "== kwin"
desktop=kwin
start_desktop_bus kwin || fail "no D-Bus session"
start_kwin calvorin-kwin 1920x1200 1.5 || fail "KWin did not start with 1920 x 1200 pixels at scale 1.5"
session_env+=(WAYLAND_DISPLAY=calvorin-kwin QT_QPA_PLATFORM=wayland)
listing=$(run "$work/bin/calvorin" --list-screens) || fail "--list-screens failed"
echo "$listing"
summary=$(cut -f1,2,5,9,10 <<<"$listing" | tr '\t\n' ' |')
[ "$summary" = "$kwin_output 1920x1200 1:1 10 unknown|" ] || fail "--list-screens gave $summary"

# KWin's output device is asked for the output's EDID, which a virtual output sends empty: the
# program hears it, and says the EDID and the native mode are unknown, without an error.
info=$(run env QT_LOGGING_RULES=calvorin.monitors.debug=true "$work/bin/calvorin" --monitor-info --json \
  2>"$work/monitor-info.log") || fail "--monitor-info --json failed"
grep -F "kde_output_device_v2 $kwin_output sent an EDID of 0 base64 characters" "$work/monitor-info.log" ||
  fail "no word of $kwin_output's EDID from KWin's output device"
/usr/bin/python3 -c '
import json, sys
[monitor] = json.loads(sys.argv[1])
wanted = {"connector": sys.argv[2], "edid": None, "nativeMode": None, "atNativeMode": None}
sys.exit(any(monitor[key] != value for key, value in wanted.items()))' "$info" "$kwin_output" ||
  fail "--monitor-info --json gave $info"
echo "kwin $kwin_major: --monitor-info --json: no EDID for $kwin_output, native mode unknown"

pattern=pixel-grid
kwin_mark || fail "KWin's output buffers could not be read"
full_screen
# Shot until they agree, for as long as a slow build may need to paint: 40 times, within a minute.
differing=
deadline=$((SECONDS + 60))
for _ in $(seq 40); do
  [ "$SECONDS" -lt "$deadline" ] || break
  sleep 0.5
  kwin_shot "$work/shot.raw" || continue
  timeout -k 5 60 convert -size 1920x1200 -depth 8 bgra:"$work/shot.raw" -alpha off "$work/shot.ppm"
  differing=$(timeout -k 5 60 compare -metric AE "$work/shot.ppm" "$work/expected.ppm" null: 2>&1 || true)
  [ "$differing" = 0 ] && break
done
[ -n "$differing" ] || fail "no frame KWin composed after full-screen pixel-grid started could be read"
[ "$differing" = 0 ] || fail "full-screen pixel-grid differs from calvorin-render in $differing pixels"
echo "kwin $kwin_major: full-screen pixel-grid at 1920x1200: 0 pixels differ"
end_program

# The 10-bit gradients as KWin shows them in 8 bits (the legend at the bottom left left out).
# KWin 5 rounds each level to the nearest 8-bit one: every pixel is within 1 of round(v * 255 /
# 1023), and the halves of each band are apart in at least half the columns where the rounded
# levels are. KWin 6 composes with QPainter, which keeps the upper 8 of the 10 bits: every pixel
# is exactly v >> 2, the same in both halves, so there the ten bits show only in the buffers the
# program hands over.
cat >"$work/bin/kwin-levels.py" <<'PY'
import sys
raw, width, height, truncated = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4] == "truncated"
stride = 4 * width
data = open(raw, "rb").read()
channels = {"grey": (2, 1, 0), "red": (2,), "green": (1,), "blue": (0,)}  # bytes B, G, R, unused
legend_right, legend_top = (6 * width + 9) // 10, height - 64
status = 0
for j, band in enumerate(channels):
    top, bottom = j * height // 4, (j + 1) * height // 4
    middle = top + (bottom - top) // 2
    shown = [[], []]
    for half, (first, last) in enumerate(((top, middle), (middle, bottom))):
        for x in range(width):
            v = 1024 * x // width
            v = v & ~3 if half else v
            shown[half].append(v >> 2 if truncated else (v * 255 + 511) // 1023)
        for y in range(first, last):
            row = data[y * stride : y * stride + width * 4]
            for x in range(legend_right if y >= legend_top else 0, width):
                for k in range(3):
                    wanted = shown[half][x] if k in channels[band] else 0
                    if abs(row[4 * x + k] - wanted) > (1 if wanted and not truncated else 0):
                        print(f"FAIL: pixel ({x}, {y}) has {row[4 * x + k]} in byte {k}, not {wanted}")
                        sys.exit(1)
    if truncated:
        print(f"{band}: every pixel is its level's upper 8 bits")
        continue
    k = channels[band][0]
    upper, lower = data[top * stride :], data[middle * stride :]
    apart = sum(upper[4 * x + k] != lower[4 * x + k] for x in range(width))
    modelled = sum(a != b for a, b in zip(*shown))
    print(f"{band}: the halves differ in {apart} columns ({modelled} with exact rounding)")
    if 2 * apart < modelled:
        status = 1
sys.exit(status)
PY
chmod 644 "$work/bin/kwin-levels.py"
levels=rounded
[ "$kwin_major" -ge 6 ] && levels=truncated

pattern=gradient-10
kwin_mark || fail "KWin's output buffers could not be read"
full_screen WAYLAND_DEBUG=1
checked=
deadline=$((SECONDS + 60))
for _ in $(seq 40); do
  [ "$SECONDS" -lt "$deadline" ] || break
  sleep 0.5
  kwin_shot "$work/shot.raw" || continue
  if timeout -k 5 60 /usr/bin/python3 "$work/bin/kwin-levels.py" "$work/shot.raw" 1920 1200 "$levels" \
    >"$work/levels.txt"; then
    checked=1
    break
  fi
done
[ -s "$work/levels.txt" ] && sed "s/^/kwin $kwin_major: gradient-10: /" "$work/levels.txt"
[ -n "$checked" ] || fail "full-screen gradient-10 does not show its levels ${levels} to 8 bits"
grep -qE "create_buffer\(new id wl_buffer[@#][0-9]+, [0-9]+, 1920, 1200, 7680, $((0x30335258))\)" \
  "$work/out.log" || fail "full-screen gradient-10 made no 2:10:10:10 buffers of 1920 x 1200"
echo "kwin $kwin_major: gradient-10 in 2:10:10:10 buffers of 1920 x 1200"
end_program
end_desktop

echo "== mutter"
desktop=mutter
session_env=("${plain_env[@]}")
start_desktop_bus mutter || fail "no D-Bus session"
start_mutter calvorin-mutter 1920x1200 1.5 || fail "mutter did not start with 1920 x 1200 pixels at scale 1.5"
echo "mutter $mutter_major at scale $mutter_scale"
session_env+=(WAYLAND_DISPLAY=calvorin-mutter QT_QPA_PLATFORM=wayland)
listing=$(run "$work/bin/calvorin" --list-screens) || fail "--list-screens failed"
echo "$listing"
summary=$(cut -f1,2,4,5,9 <<<"$listing" | tr '\t\n' ' |')
[ "$summary" = "Meta-0 1920x1200 $mutter_scale 1:1 10|" ] || fail "--list-screens gave $summary"

# Full screen is a window of the monitor's size in points, configured so by mutter, showing a
# picture of its size in pixels.
pattern=pixel-grid
full_screen WAYLAND_DEBUG=1
points=$(awk -v s="$mutter_scale" 'BEGIN { printf "%d, %d", 1920 / s + 0.5, 1200 / s + 0.5 }')
opened=
for _ in $(seq 100); do
  if grep -qE "xdg_toplevel[@#][0-9]+\.configure\($points, " "$work/out.log" &&
    grep -qE "create_buffer\(new id wl_buffer[@#][0-9]+, [0-9]+, 1920, 1200, " "$work/out.log"; then
    opened=1
    break
  fi
  sleep 0.1
done
[ -n "$opened" ] || fail "full screen showed no 1920 x 1200 picture in a window of ${points/, / x } points"
echo "mutter: full screen of ${points/, / x } points shows 1920 x 1200 pixels"
sleep 2
end_program

# mutter composes in software: on a busy machine a run may drop frames, and mutter 43 now and then
# shows none for seconds on end, which the program reports and ends on. The best of three runs
# counts, and it must have shown 100 frames of the 180.
best_refresh Meta-0 55 65 100
end_desktop
echo "wayland desktops e2e passed"
