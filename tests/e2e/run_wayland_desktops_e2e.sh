#!/usr/bin/env bash
# The program on the compositors of the two big desktops, each in a D-Bus session of its own:
# - KDE's KWin, a virtual output of 1280 x 800 points at scale 1.5 (1920 x 1200 pixels):
#   --list-screens says 1:1 and 10 bits (it takes 2:10:10:10 shared-memory buffers), and
#   full-screen pixel-grid, shot through KWin's own screenshot interface at the output's native
#   resolution, equals calvorin-render at 1920 x 1200, 0 pixels differ. Full-screen gradient-10
#   goes out in 2:10:10:10 buffers of 1920 x 1200; KWin composes in 8 bits, rounding each 10-bit
#   level to the nearest 8-bit one, so the screenshot is within 1 of round(v * 255 / 1023) and
#   the upper half of each band (v) differs from the lower (v with its two lowest bits cleared)
#   in many columns, which an 8-bit picture, the same in both halves, cannot do.
# - GNOME's mutter, a headless virtual monitor of 1920 x 1200 at scale 1, where Qt's own buffers
#   are 1:1 and the program's sub-surface is not used. It offers no screenshot without its shell,
#   so this proves only that the program lives there: --list-screens lists the monitor as 1:1 and
#   10 bits, full screen opens and ends in order on SIGTERM with status 0, and --measure-refresh
#   prints a synchronised rate from 55 to 65 Hz.
#
#   run_wayland_desktops_e2e.sh PROGRAM RENDER
#
# Needs kwin_wayland, mutter, dbus-run-session, python3-dbus (for the system's /usr/bin/python3) and
# ImageMagick (scripts/packages).
# The compositors refuse to run as root, so as root everything runs as an unprivileged user,
# made once for the end-to-end tests. kwin_wayland carries a file capability that a container
# may refuse to execute; a copy of it, which has none, runs instead, under its own name (under
# another it does not find its platform plugin).
set -euo pipefail

program=$(realpath "$1")
render=$(realpath "$2")

for tool in kwin_wayland mutter dbus-run-session convert compare setpriv; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (bash scripts/setup.sh installs it)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import dbus' 2>/dev/null || { echo "FAIL: python3-dbus is missing" >&2; exit 1; }

work=$(mktemp -d)
chmod 755 "$work"
session=
# The D-Bus session takes its compositor and the program with it; whatever is left is asked to
# end, and made to after five seconds.
cleanup() {
  if [ -n "$session" ]; then
    pkill -TERM -s "$session" 2>/dev/null || true
    for _ in $(seq 50); do pgrep -s "$session" >/dev/null || break; sleep 0.1; done
    pkill -KILL -s "$session" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

as_user=()
if [ "$(id -u)" = 0 ]; then
  user=calvorin-e2e
  id -u "$user" >/dev/null 2>&1 ||
    useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
  as_user=(setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --clear-groups)
fi

mkdir -p "$work/bin" "$work/home" "$work/run"
cp "$program" "$work/bin/calvorin"
cp "$(command -v kwin_wayland)" "$work/bin/kwin_wayland"
chmod 755 "$work/bin/calvorin" "$work/bin/kwin_wayland"
chmod 700 "$work/run"
if [ "$(id -u)" = 0 ]; then chown "$user:" "$work/home" "$work/run"; fi
# The sanitizers' suppressions are copied where the user can read them; full stacks let them
# tell Qt's objects from ours.
lsan_options=${LSAN_OPTIONS:-}
if [[ "$lsan_options" =~ suppressions=([^:]+) ]] && [ -f "${BASH_REMATCH[1]}" ]; then
  cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
  chmod 644 "$work/lsan.supp"
  lsan_options=${lsan_options/${BASH_REMATCH[1]}/$work/lsan.supp}
fi
asan_options=${ASAN_OPTIONS:-}
asan_options+=${asan_options:+:}fast_unwind_on_malloc=0
timeout -k 5 60 "$render" --pattern pixel-grid --size 1920x1200 --output "$work/expected.png"
timeout -k 5 60 convert "$work/expected.png" -alpha off "$work/expected.ppm"

# KWin's screenshot of the active output at its own resolution, through a pipe: raw ARGB32.
cat >"$work/bin/kwin-shot.py" <<'PY'
import os, sys, dbus
iface = dbus.Interface(dbus.SessionBus().get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
                       "org.kde.KWin.ScreenShot2")
r, w = os.pipe()
result = iface.CaptureActiveScreen({"native-resolution": True, "include-cursor": False}, dbus.types.UnixFd(w))
os.close(w)
with os.fdopen(r, "rb") as pipe, open(sys.argv[1], "wb") as out:
    out.write(pipe.read())
print(int(result["width"]), int(result["height"]), int(result["stride"]))
PY

# What runs inside each D-Bus session: the compositor, then the program against it.
cat >"$work/bin/session.sh" <<'INNER'
set -euo pipefail
desktop=$1 work=$2
export XDG_RUNTIME_DIR=$work/run HOME=$work/home LANG=C.UTF-8
cd "$HOME"
fail() {
  echo "FAIL: $desktop: $*" >&2
  for log in "$work"/run/*.log; do [ -s "$log" ] && tail -5 "$log" | sed "s|^|$(basename "$log"): |" >&2; done
  exit 1
}
case $desktop in
  kwin)
    KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 timeout -k 5 240 "$work/bin/kwin_wayland" --virtual --width 1280 \
      --height 800 --scale 1.5 --socket calvorin-kwin --no-lockscreen >"$work/run/compositor.log" 2>&1 &
    socket=calvorin-kwin
    ;;
  mutter)
    timeout -k 5 240 mutter --headless --wayland --no-x11 --wayland-display calvorin-mutter \
      --virtual-monitor 1920x1200 >"$work/run/compositor.log" 2>&1 &
    socket=calvorin-mutter
    ;;
esac
for _ in $(seq 200); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "the compositor did not start"
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland

listing=$(timeout -k 5 60 "$work/bin/calvorin" --list-screens) || fail "--list-screens failed"
echo "$listing"
summary=$(cut -f1,2,5,9 <<<"$listing" | tr '\t\n' ' |')

# A settings file of an earlier run, so that no Welcome dialog comes first.
printf '\001\000\000\000\010Calvorin\011\251Sollumar\010Calvorin\011\251Sollumar\001\000\000\000\000\000\000\000' \
  >settings.dat
# Not under timeout, which would pass a second SIGTERM on to the program's process group: it is
# ended below, and killed there if it does not end within ten seconds.
"$work/bin/calvorin" --full-screen --pattern pixel-grid >"$work/run/program.log" 2>&1 &
pid=$!
case $desktop in
  kwin)
    [ "$summary" = "Virtual-0 1920x1200 1:1 10|" ] || fail "--list-screens gave $summary"
    differing=
    for _ in $(seq 40); do
      sleep 0.5
      size=$(timeout -k 5 30 /usr/bin/python3 "$work/bin/kwin-shot.py" "$work/run/shot.raw" 2>>"$work/run/shot.log") || continue
      [ "$size" = "1920 1200 7680" ] || fail "the screenshot is $size, not 1920 x 1200 (stride 7680)"
      timeout -k 5 60 convert -size 1920x1200 -depth 8 bgra:"$work/run/shot.raw" -alpha off "$work/run/shot.ppm"
      differing=$(timeout -k 5 60 compare -metric AE "$work/run/shot.ppm" "$work/expected.ppm" null: 2>&1 || true)
      [ "$differing" = 0 ] && break
    done
    [ "$differing" = 0 ] || fail "full-screen pixel-grid differs from calvorin-render in ${differing:-every} pixels"
    echo "kwin: full-screen pixel-grid at 1920x1200: 0 pixels differ"
    ;;
  mutter)
    [ "$summary" = "Meta-0 1920x1200 1:1 10|" ] || fail "--list-screens gave $summary"
    sleep 3
    kill -0 "$pid" 2>/dev/null || fail "full screen ended by itself"
    ;;
esac
end_program() {
  kill -TERM "$pid"
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; fail "full screen did not end within 10 s of SIGTERM"; }
  status=0
  wait "$pid" || status=$?
  [ "$status" = 0 ] || fail "full screen ended on SIGTERM with status $status"
}
end_program
echo "$desktop: full screen ended on SIGTERM with status 0"

if [ "$desktop" = kwin ]; then
  WAYLAND_DEBUG=1 "$work/bin/calvorin" --full-screen --pattern gradient-10 >"$work/run/program.log" 2>&1 &
  pid=$!
  checked=
  for _ in $(seq 40); do
    sleep 0.5
    size=$(timeout -k 5 30 /usr/bin/python3 "$work/bin/kwin-shot.py" "$work/run/shot.raw" 2>>"$work/run/shot.log") || continue
    [ "$size" = "1920 1200 7680" ] || fail "the screenshot is $size, not 1920 x 1200 (stride 7680)"
    if timeout -k 5 60 /usr/bin/python3 "$work/bin/kwin-levels.py" "$work/run/shot.raw" 1920 1200 7680 \
      >"$work/run/levels.txt"; then
      checked=1
      break
    fi
  done
  sed 's/^/kwin: gradient-10: /' "$work/run/levels.txt"
  [ -n "$checked" ] || fail "full-screen gradient-10 does not show ten bits rounded to eight"
  grep -qE "create_buffer\(new id wl_buffer@[0-9]+, [0-9]+, 1920, 1200, 7680, $((0x30335258))\)" \
    "$work/run/program.log" || fail "full-screen gradient-10 made no 2:10:10:10 buffers of 1920 x 1200"
  echo "kwin: gradient-10 in 2:10:10:10 buffers of 1920 x 1200"
  end_program
fi

if [ "$desktop" = mutter ]; then
  line=$(timeout -k 5 60 "$work/bin/calvorin" --measure-refresh --seconds 3 2>"$work/run/program.log") ||
    fail "--measure-refresh failed"
  echo "mutter: $line"
  IFS=$'\t' read -r _ measured _ _ _ synchronised <<<"$line"
  awk -v hz="$measured" 'BEGIN { exit !(hz >= 55 && hz <= 65) }' || fail "$measured Hz is not 55 to 65"
  [ "$synchronised" = synchronised ] || fail "the measurement was '$synchronised'"
fi
INNER
# The 10-bit gradients as KWin shows them in 8 bits (raw BGRA, the legend at the bottom left left
# out): every pixel within 1 of the level rounded, the halves of each band apart in at least half
# the columns where the rounded levels are.
cat >"$work/bin/kwin-levels.py" <<'PY'
import sys
raw, width, height, stride = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
data = open(raw, "rb").read()
channels = {"grey": (2, 1, 0), "red": (2,), "green": (1,), "blue": (0,)}  # bytes B, G, R, A
legend_right, legend_top = (6 * width + 9) // 10, height - 64
status = 0
for j, band in enumerate(channels):
    top, bottom = j * height // 4, (j + 1) * height // 4
    middle = top + (bottom - top) // 2
    rounded = [[], []]
    for half, (first, last) in enumerate(((top, middle), (middle, bottom))):
        for x in range(width):
            v = 1024 * x // width
            rounded[half].append(((v & ~3 if half else v) * 255 + 511) // 1023)
        for y in range(first, last):
            row = data[y * stride : y * stride + width * 4]
            for x in range(legend_right if y >= legend_top else 0, width):
                for k in range(3):
                    wanted = rounded[half][x] if k in channels[band] else 0
                    if abs(row[4 * x + k] - wanted) > (1 if wanted else 0):
                        print(f"FAIL: pixel ({x}, {y}) has {row[4 * x + k]} in byte {k}, not {wanted}")
                        sys.exit(1)
    k = channels[band][0]
    upper, lower = data[top * stride :], data[middle * stride :]
    apart = sum(upper[4 * x + k] != lower[4 * x + k] for x in range(width))
    modelled = sum(a != b for a, b in zip(*rounded))
    print(f"{band}: the halves differ in {apart} columns ({modelled} with exact rounding)")
    if 2 * apart < modelled:
        status = 1
sys.exit(status)
PY
chmod 755 "$work/bin/kwin-shot.py" "$work/bin/kwin-levels.py" "$work/bin/session.sh"

for desktop in kwin mutter; do
  echo "== $desktop"
  # setsid gives the session a process group of its own, so all of it can be ended at the end.
  setsid "${as_user[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin ASAN_OPTIONS="$asan_options" \
    UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" LSAN_OPTIONS="$lsan_options" \
    timeout -k 5 300 dbus-run-session -- bash "$work/bin/session.sh" "$desktop" "$work" &
  session=$!
  status=0
  wait "$session" || status=$?
  cleanup_session=$session
  pkill -KILL -s "$cleanup_session" 2>/dev/null || true
  session=
  [ "$status" = 0 ] || { echo "FAIL: $desktop (status $status)" >&2; exit 1; }
  rm -f "$work/home/settings.dat" "$work/run"/*.log
done
echo "wayland desktops e2e passed"
