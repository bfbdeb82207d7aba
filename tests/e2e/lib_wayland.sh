# Sourced by the end-to-end scripts that run the program on a headless Wayland compositor.
#
#   source "$(dirname "${BASH_SOURCE[0]}")/lib_wayland.sh"
#   wayland_require TOOL...        # fails at once, naming the first tool that is missing
#   wayland_work                   # $work, and the clean-up of every process in $pids at exit
#   wayland_session PROGRAM        # the user, $work/bin/calvorin, $session_env, `run` and `spawn`
#   start_sway DISPLAY ENV... sway -c CONF   # a compositor on the next socket; $socket
#   start_headless_sway OUTPUTS    # sway on wayland-1 with $work/sway.conf; $outer_env, $session_env
#   start_program ARGS...          # the program in the session, its output in $work/out.log; $pid
#   close_main_window [TENTHS]     # sway closes the main window; the program must end well
#   accept_welcome_before          # a settings file of a run that was accepted: no Welcome dialog
#   best_refresh CONNECTOR LOW HIGH FRAMES [ARGS...]   # the best of three --measure-refresh runs
#   keep_keyboard [SECONDS]        # a virtual keyboard that stays, for a seat without devices
#   type_keys ARG...               # wtype's arguments: -k NAME, or text
#   in_tree PATTERN, wait_tree [!] PATTERN   # the compositor's layout has (or no longer has) a match
#   same_as_render NAME OUTPUT SIZE PATTERN [without-legend]   # grim's shot equals calvorin-render
#
# same_as_render needs $render and $shots (may be empty). `fail` ends the test with the program's
# output, the tail of every log in $work and, when $shots is given, a shot of each output named in
# $failure_outputs; ${desktop:+...} prefixes its words. lib_common.sh gives the rest.
#
# The compositor refuses to run as root, so as root everything that talks to it runs as an
# unprivileged user, made once for the end-to-end tests.

source "$(dirname "${BASH_SOURCE[0]}")/lib_common.sh"

# The full-screen window has no title, so it goes by the program's name; the main window's
# caption is "Calvorin".
fullscreen='"name": "calvorin"'
main_window='"name": "Calvorin"'

fail() {
  echo "FAIL: ${desktop:+$desktop: }$*" >&2
  local output log
  if [ -n "${shots:-}" ]; then
    for output in ${failure_outputs:-}; do
      run grim -o "$output" - >"$shots/failure-$output.png" 2>/dev/null || true
    done
    cp "$work/out.log" "$shots/program.log" 2>/dev/null || true
  fi
  # Lines that start with "[" are the protocol's own, where WAYLAND_DEBUG is set.
  [ -s "$work/out.log" ] && grep -v '^\[' "$work/out.log" | sed 's/^/program: /' >&2
  for log in "$work"/*.log; do
    [ "$log" != "$work/out.log" ] && [ -s "$log" ] && tail -5 "$log" | sed "s|^|$(basename "$log" .log): |" >&2
  done
  exit 1
}

wayland_require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (bash scripts/setup.sh installs it)" >&2; exit 1; }
  done
}

# Asks the processes to end, the last started first, and makes them after five seconds, so a stuck
# process fails the test instead of holding it until its time runs out.
end_processes() {
  local pid alive i all=("$@")
  for ((i = ${#all[@]} - 1; i >= 0; i--)); do kill "${all[i]}" 2>/dev/null || true; done
  for _ in $(seq 50); do
    alive=0
    for pid in "${all[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
    [ "$alive" = 0 ] && break
    sleep 0.1
  done
  for pid in "${all[@]}"; do
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}

# Whatever is left ends.
wayland_cleanup() {
  end_processes "${pids[@]}"
  rm -rf "$work"
}

wayland_work() {
  work=$(mktemp -d)
  chmod 755 "$work"
  pids=()
  trap wayland_cleanup EXIT
}

wayland_session() {
  local program=$1
  # Who runs the compositors, the program and the tools that talk to them.
  as_user=()
  if [ "$(id -u)" = 0 ]; then
    user=calvorin-e2e
    id -u "$user" >/dev/null 2>&1 ||
      useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
    as_user=(setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --clear-groups)
  fi
  # The user may not be able to reach the build tree: the program and the sanitizers' suppressions
  # are copied where it can.
  mkdir -p "$work/bin" "$work/home" "$work/run"
  cp "$program" "$work/bin/calvorin"
  chmod 755 "$work/bin/calvorin"
  local lsan_options=${LSAN_OPTIONS:-}
  if [[ "$lsan_options" =~ suppressions=([^:]+) ]] && [ -f "${BASH_REMATCH[1]}" ]; then
    cp "${BASH_REMATCH[1]}" "$work/lsan.supp"
    chmod 644 "$work/lsan.supp"
    lsan_options=${lsan_options/${BASH_REMATCH[1]}/$work/lsan.supp}
  fi
  chmod 700 "$work/run"
  if [ "$(id -u)" = 0 ]; then chown "$user:" "$work/home" "$work/run"; fi
  # Full stacks for the leak checker, so its suppressions can tell Qt's Wayland objects from ours.
  local asan_options=${ASAN_OPTIONS:-}
  asan_options+=${asan_options:+:}fast_unwind_on_malloc=0
  session_env=(PATH=/usr/local/bin:/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8
    ASAN_OPTIONS="$asan_options" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" LSAN_OPTIONS="$lsan_options")
}

# Runs a command in the session, bounded.
run() { (cd "$work/home" && exec timeout -k 5 60 "${as_user[@]}" env -i "${session_env[@]}" "$@"); }
# Runs in the background; $! is then the command itself, so it can be ended and waited for.
spawn() {
  (cd "$work/home" && exec "${as_user[@]}" env -i "${session_env[@]}" "$@") &
  pids+=($!)
}

# Starts a compositor on the next Wayland socket; sets $socket to its control socket.
start_sway() {
  local display=$1 before
  shift
  before=$(find "$work/run" -maxdepth 1 -name 'sway-ipc.*.sock' | sort)
  spawn env "$@" >>"$work/sway.log" 2>&1
  socket=
  for _ in $(seq 100); do
    socket=$(comm -13 <(echo "$before") <(find "$work/run" -maxdepth 1 -name 'sway-ipc.*.sock' | sort) | head -1)
    if [ -n "$socket" ] && [ -S "$work/run/$display" ]; then
      focus_first_output
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# sway drawing in software on OUTPUTS headless outputs laid out by $work/sway.conf, with no input
# devices, no X server of its own, and the keyboard's focus where the tests put it, not under the
# pointer: $outer_env talks to it, and $session_env runs the program there on Wayland.
start_headless_sway() {
  printf 'xwayland disable\nfocus_follows_mouse no\n' >>"$work/sway.conf"
  chmod 644 "$work/sway.conf"
  start_sway wayland-1 WLR_BACKENDS=headless WLR_HEADLESS_OUTPUTS="$1" WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway -c "$work/sway.conf" || fail "sway did not start"
  outer_env=("${session_env[@]}" WAYLAND_DISPLAY=wayland-1 SWAYSOCK="$socket")
  session_env=("${outer_env[@]}" QT_QPA_PLATFORM=wayland)
}

# The program in the session with $program_env (VAR=value...) on top, in the background. Not
# under timeout, which would pass a second SIGTERM on to the program's process group: the clean-up
# at exit ends it, and kills it if it does not end.
start_program() {
  spawn env "${program_env[@]}" "$work/bin/calvorin" "$@" >"$work/out.log" 2>&1
  pid=$!
}
program_env=()

close_main_window() {
  run swaymsg "[title=\"^Calvorin\$\"] kill" >/dev/null
  wait_gone "$@" || fail "closing the main window did not end the program"
}

accept_welcome_before() {
  write_accepted_settings "$work/home/settings.dat"
  if [ "$(id -u)" = 0 ]; then chown "$user:" "$work/home/settings.dat"; fi
}

# Measures the refresh rate (--measure-refresh --seconds 3 ARGS) until a run on CONNECTOR, which
# must be synchronised, gives LOW to HIGH Hz over FRAMES frames or more; three runs at the most. A
# compositor that composes in software drops frames on a busy machine, and now and then presents
# none for seconds on end, which the program reports and ends on: such a run counts as a miss.
best_refresh() {
  local connector=$1 low=$2 high=$3 least=$4 attempt line seen measured frames synchronised
  shift 4
  for attempt in 1 2 3; do
    if ! line=$(run "$work/bin/calvorin" --measure-refresh --seconds 3 "$@" 2>"$work/out.log"); then
      grep -q "showed no frame" "$work/out.log" || fail "--measure-refresh failed"
      echo "${desktop:+$desktop: }run $attempt: $(tail -1 "$work/out.log")"
      continue
    fi
    echo "${desktop:+$desktop: }run $attempt: $line"
    IFS=$'\t' read -r seen measured _ frames _ synchronised <<<"$line"
    [ "$seen" = "$connector" ] || fail "measured on '$seen', not $connector"
    [ "$synchronised" = synchronised ] || fail "the measurement was '$synchronised'"
    awk -v hz="$measured" -v low="$low" -v high="$high" 'BEGIN { exit !(hz >= low && hz <= high) }' &&
      [ "$frames" -ge "$least" ] && return 0
  done
  fail "no run measured $low to $high Hz over $least frames or more"
}

# sway 1.7 starts with the output at the top left in focus, 1.10 with another: that one is
# focused here, so that the program's windows open there, and take the keyboard, on both.
focus_first_output() {
  local first
  first=$(run env SWAYSOCK="$socket" swaymsg -t get_outputs -r |
    jq -r 'sort_by(.rect.y, .rect.x) | .[0].name // empty') || return 0
  [ -n "$first" ] && run env SWAYSOCK="$socket" swaymsg focus output "$first" >/dev/null || true
}

# Without input devices the seat has a keyboard only while a virtual one exists; one that stays,
# for SECONDS (600 unless given), keeps the program's keyboard from going away between two typed
# keys.
keep_keyboard() {
  local seconds=${1:-600}
  spawn timeout -k 5 "$seconds" wtype -s $((seconds * 1000 + 60000)) >/dev/null 2>&1
}

# Types keys as wtype's arguments give them (-k NAME, or text). wtype's keyboard reaches the
# program first with no keymap and then with its own (sway 1.10 passes on both), so it waits half a
# second before the first key: typed at once, a key can be read with no keymap and be lost.
type_keys() { run wtype -s 500 "$@"; }

# Whether the compositor's layout has a match for the pattern ("name": "Calvorin" and the like).
in_tree() {
  local layout
  layout=$(run swaymsg -t get_tree) || return 1
  grep -q "$1" <<<"$layout"
}
# Polls until the layout has (or, with "!", no longer has) a match for the pattern.
wait_tree() {
  local negate=$1 pattern=$2
  for _ in $(seq 100); do
    if in_tree "$pattern"; then
      [ "$negate" != "!" ] && return 0
    else
      [ "$negate" = "!" ] && return 0
    fi
    sleep 0.1
  done
  return 1
}

# A pattern as calvorin-render draws it in 8 bits and output OUTPUT as the compositor shows it
# must agree in every pixel; the output is shot until they do, for as long as a slow build may
# need to paint. With without-legend the legend box at the bottom left (60 % of the width, 64
# rows) is blacked out in both, for a legend that says what the renderer cannot know.
same_as_render() {
  local name=$1 output=$2 size=$3 pattern=$4 legend=${5:-} differing= cover=()
  local width=${size%x*} height=${size#*x}
  [ "$legend" = without-legend ] &&
    cover=(-fill black -draw "rectangle 0,$((height - 64)) $(((6 * width + 9) / 10 - 1)),$((height - 1))")
  timeout -k 5 60 "$render" --pattern "$pattern" --size "$size" --output "$work/$name-expected.png" ||
    fail "calvorin-render drew no $pattern at $size"
  timeout -k 5 60 convert "$work/$name-expected.png" -alpha off "${cover[@]}" "$work/$name-expected.ppm"
  for _ in $(seq 40); do
    run grim -o "$output" - >"$work/$name.png" 2>/dev/null || true
    if [ -s "$work/$name.png" ]; then
      timeout -k 5 60 convert "$work/$name.png" -alpha off "${cover[@]}" "$work/$name.ppm"
      differing=$(timeout -k 5 60 compare -metric AE "$work/$name.ppm" "$work/$name-expected.ppm" null: 2>&1 || true)
      [ "$differing" = 0 ] && break
    fi
    sleep 0.25
  done
  if [ -n "$shots" ]; then cp "$work/$name.png" "$work/$name-expected.png" "$shots/" 2>/dev/null || true; fi
  [ "$differing" = 0 ] ||
    fail "$output differs from calvorin-render --pattern $pattern --size $size in ${differing:-every} pixels"
  echo "$output $pattern${legend:+ $legend}: 0 pixels differ from calvorin-render"
}

# KDE's KWin and GNOME's mutter, each run in a D-Bus session of its own:
#
#   start_desktop_bus NAME                 # a session bus; its address joins $session_env
#   start_kwin SOCKET WxH SCALE            # a virtual output of WxH pixels at SCALE; $kwin_output
#   kwin_mark                              # notes what the output shows before a program starts
#   kwin_shot FILE                         # the output since the mark, raw BGRA, 4 bytes a pixel
#   start_mutter SOCKET WxH SCALE          # a virtual monitor of WxH pixels; $mutter_scale
#   end_desktop                            # ends the compositor, its bus and what ran with them
#
# They log to $work/NAME.log. What differs between KWin 5 and 6, and between mutter 43 and 48:
# - KWin 5 scales a virtual output by --scale, its size given in points, and shoots it through
#   its ScreenShot2 D-Bus interface. KWin 6 takes --width and --height in pixels and ignores
#   --scale: the scale is set afterwards through its output management (kscreen-doctor). Without
#   a GPU it composes with QPainter into shared-memory buffers of its own and has no screenshot
#   interface; the output is read from those buffers through /proc (see kwin_shot).
# - mutter 48 takes a fractional scale when it runs as a GNOME session (Debian turns on
#   fractional scaling for GNOME); gdctl sets it. mutter 43 offers whole-number scales only, and
#   its virtual monitor stays at 1.

# The major version of a compositor binary ("kwin 6.3.6", "mutter 48.7").
compositor_major() {
  timeout -k 5 30 "$1" --version 2>/dev/null | awk 'NF >= 2 { split($2, v, "."); print v[1]; exit }'
}

start_desktop_bus() {
  local bus=$work/run/$1.bus
  desktop_first_pid=${#pids[@]}
  spawn timeout -k 5 900 dbus-daemon --session --nofork --address="unix:path=$bus" >>"$work/$1.log" 2>&1
  for _ in $(seq 100); do [ -S "$bus" ] && break; sleep 0.1; done
  [ -S "$bus" ] || return 1
  session_env+=(DBUS_SESSION_BUS_ADDRESS="unix:path=$bus")
}

# Ends, in reverse order, every process spawned since start_desktop_bus; those still there after
# five seconds are killed.
end_desktop() {
  end_processes "${pids[@]:$desktop_first_pid}"
  pids=("${pids[@]:0:$desktop_first_pid}")
}

# Waits up to ten seconds for the compositor's Wayland socket.
wait_socket() {
  for _ in $(seq 100); do [ -S "$work/run/$1" ] && return 0; sleep 0.1; done
  return 1
}

# KWin carries a file capability that a container may refuse to execute: a copy of it, which has
# none, runs instead, under its own name (under another it does not find its platform plugin).
start_kwin() {
  local socket=$1 size=$2 scale=$3 width height spawned state
  width=${size%x*} height=${size#*x}
  kwin_size=$size
  cp "$(command -v kwin_wayland)" "$work/bin/kwin_wayland"
  chmod 755 "$work/bin/kwin_wayland"
  kwin_major=$(compositor_major "$work/bin/kwin_wayland")
  [ -n "$kwin_major" ] || return 1
  if [ "$kwin_major" -lt 6 ]; then
    /usr/bin/python3 -c 'import dbus' 2>/dev/null || { echo "FAIL: python3-dbus is missing" >&2; exit 1; }
    spawn timeout -k 5 600 env KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 "$work/bin/kwin_wayland" --virtual \
      --width "$(awk -v n="$width" -v s="$scale" 'BEGIN { print int(n / s + 0.5) }')" \
      --height "$(awk -v n="$height" -v s="$scale" 'BEGIN { print int(n / s + 0.5) }')" --scale "$scale" \
      --socket "$socket" --no-lockscreen >>"$work/kwin.log" 2>&1
    wait_socket "$socket" || return 1
    kwin_output=Virtual-0
    return 0
  fi
  wayland_require kscreen-doctor
  spawn timeout -k 5 600 "$work/bin/kwin_wayland" --virtual --width "$width" --height "$height" \
    --socket "$socket" --no-lockscreen >>"$work/kwin.log" 2>&1
  spawned=$!
  wait_socket "$socket" || return 1
  # The buffers KWin composes into belong to kwin_wayland itself, the child of timeout.
  kwin_pid=
  for _ in $(seq 50); do
    kwin_pid=$(pgrep -P "$spawned" -x kwin_wayland || true)
    [ -n "$kwin_pid" ] && break
    sleep 0.1
  done
  [ -n "$kwin_pid" ] || return 1
  # kscreen-doctor colours its words even into a pipe.
  state=$(run env WAYLAND_DISPLAY="$socket" kscreen-doctor -o 2>>"$work/kwin.log" | sed 's/\x1b\[[0-9;]*m//g')
  kwin_output=$(awk '$1 == "Output:" { print $3; exit }' <<<"$state")
  [ -n "$kwin_output" ] || return 1
  run env WAYLAND_DISPLAY="$socket" kscreen-doctor "output.$kwin_output.scale.$scale" >>"$work/kwin.log" 2>&1 ||
    return 1
  # The geometry in points says the scale took.
  local points
  points=$(awk -v w="$width" -v h="$height" -v s="$scale" 'BEGIN { printf "%dx%d", w / s + 0.5, h / s + 0.5 }')
  for _ in $(seq 50); do
    state=$(run env WAYLAND_DISPLAY="$socket" kscreen-doctor -o 2>>"$work/kwin.log" | sed 's/\x1b\[[0-9;]*m//g')
    grep -q "Geometry: 0,0 $points\$" <<<"$state" && grep -q "Scale: $scale\$" <<<"$state" && return 0
    sleep 0.1
  done
  echo "$state" >>"$work/kwin.log"
  return 1
}

# KWin 6 on a virtual output without a GPU composes every frame whole into a shared-memory buffer
# of its own (a memfd called "shm", XRGB8888, 4 bytes a pixel, no padding) and takes the first of
# its buffers that nothing holds; nothing holds them here, so there is one in practice. Clients'
# buffers, which KWin keeps open as well, carry the names their clients gave them. The reader
# notes each buffer's content at every call: a buffer unchanged since kwin_mark is a leftover and
# never counts, and of several the one that changed last is the frame on the output; when two
# changed at once it cannot tell, and says nothing until one changes again.
write_kwin_frame_reader() {
  cat >"$work/bin/kwin-frame.py" <<'PY'
import hashlib, json, os, sys

pid, width, height, state_file = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
out = sys.argv[5] if len(sys.argv) > 5 else None
size = width * height * 4
buffers = {}
for fd in os.listdir(f"/proc/{pid}/fd"):
    path = f"/proc/{pid}/fd/{fd}"
    try:
        if os.readlink(path) != "/memfd:shm (deleted)" or os.stat(path).st_size != size:
            continue
        with open(path, "rb") as f:
            inode = os.fstat(f.fileno()).st_ino
            # Read until two reads agree, so no frame is caught half drawn.
            data = f.read()
            for _ in range(5):
                f.seek(0)
                again = f.read()
                if again == data:
                    break
                data = again
            else:
                continue
    except OSError:
        continue
    buffers[str(inode)] = (hashlib.sha256(data).hexdigest(), data)
if out is None:
    json.dump({"poll": 0, "buffers": {k: [d, 0] for k, (d, _) in buffers.items()}}, open(state_file, "w"))
    print(f"{len(buffers)} output buffers")
    sys.exit(0)
state = json.load(open(state_file))
state["poll"] += 1
seen = {}
for key, (digest, _) in buffers.items():
    before = state["buffers"].get(key)
    seen[key] = [digest, before[1] if before and before[0] == digest else state["poll"]]
state["buffers"] = seen
json.dump(state, open(state_file, "w"))
fresh = {k: v for k, v in seen.items() if v[1] > 0}
if not fresh:
    sys.exit(1)
last = max(v[1] for v in fresh.values())
newest = {v[0]: k for k, v in fresh.items() if v[1] == last}
if len(newest) != 1:
    sys.exit(1)
with open(out, "wb") as f:
    f.write(buffers[next(iter(newest.values()))][1])
PY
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
  chmod 644 "$work/bin/kwin-frame.py" "$work/bin/kwin-shot.py"
}

kwin_mark() {
  [ "$kwin_major" -lt 6 ] && return 0
  [ -f "$work/bin/kwin-frame.py" ] || write_kwin_frame_reader
  run /usr/bin/python3 "$work/bin/kwin-frame.py" "$kwin_pid" "${kwin_size%x*}" "${kwin_size#*x}" \
    "$work/run/kwin-frames.json" >>"$work/kwin.log"
}

# The output as KWin shows it, at its size in pixels: 4 bytes a pixel (B, G, R and one unused),
# rows one after another. Fails while there is nothing new since kwin_mark, or the shot is of
# another size.
kwin_shot() {
  local file=$1 size
  [ -f "$work/bin/kwin-frame.py" ] || write_kwin_frame_reader
  if [ "$kwin_major" -ge 6 ]; then
    run /usr/bin/python3 "$work/bin/kwin-frame.py" "$kwin_pid" "${kwin_size%x*}" "${kwin_size#*x}" \
      "$work/run/kwin-frames.json" "$work/run/kwin-frame.raw" 2>>"$work/kwin.log" || return 1
    cp "$work/run/kwin-frame.raw" "$file"
    return 0
  fi
  size=$(run /usr/bin/python3 "$work/bin/kwin-shot.py" "$work/run/kwin-frame.raw" 2>>"$work/kwin.log") || return 1
  [ "$size" = "${kwin_size%x*} ${kwin_size#*x} $((4 * ${kwin_size%x*}))" ] || {
    echo "the screenshot is $size, not $kwin_size" >>"$work/kwin.log"
    return 1
  }
  cp "$work/run/kwin-frame.raw" "$file"
}

# mutter's virtual monitor at its mode, WxH; the scale it took, in $mutter_scale.
start_mutter() {
  local socket=$1 size=$2 scale=$3 shown
  mutter_major=$(compositor_major mutter)
  [ -n "$mutter_major" ] || return 1
  spawn timeout -k 5 600 env XDG_CURRENT_DESKTOP=GNOME mutter --headless --wayland --no-x11 \
    --wayland-display "$socket" --virtual-monitor "$size" >>"$work/mutter.log" 2>&1
  wait_socket "$socket" || return 1
  mutter_scale=1
  [ "$scale" = 1 ] && return 0
  if [ "$mutter_major" -lt 48 ]; then
    echo "mutter $mutter_major: no fractional scale, the monitor stays at 1" >>"$work/mutter.log"
    return 0
  fi
  wayland_require gdctl
  run gdctl set --logical-monitor --primary --monitor Meta-0 --scale "$scale" \
    >>"$work/mutter.log" 2>&1 || return 1
  for _ in $(seq 50); do
    shown=$(run gdctl show 2>>"$work/mutter.log") || shown=
    if grep -qE "Scale: $scale(0*)\$" <<<"$shown"; then
      mutter_scale=$scale
      return 0
    fi
    sleep 0.1
  done
  echo "$shown" >>"$work/mutter.log"
  return 1
}
