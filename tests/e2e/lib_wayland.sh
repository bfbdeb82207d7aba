# Sourced by the end-to-end scripts that run the program on a headless Wayland compositor.
#
#   source "$(dirname "${BASH_SOURCE[0]}")/lib_wayland.sh"
#   wayland_require TOOL...        # fails at once, naming the first tool that is missing
#   wayland_work                   # $work, and the clean-up of every process in $pids at exit
#   wayland_session PROGRAM        # the user, $work/bin/calvorin, $session_env, `run` and `spawn`
#   start_sway DISPLAY ENV... sway -c CONF   # a compositor on the next socket; $socket
#   in_tree PATTERN, wait_tree [!] PATTERN   # the compositor's layout has (or no longer has) a match
#   same_as_render NAME OUTPUT SIZE PATTERN [without-legend]   # grim's shot equals calvorin-render
#
# The last three need $render and $shots (may be empty) and a `fail` of the script's own.
#
# The compositor refuses to run as root, so as root everything that talks to it runs as an
# unprivileged user, made once for the end-to-end tests.

wayland_require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (bash scripts/setup.sh installs it)" >&2; exit 1; }
  done
}

# Whatever is left is asked to end, and made to after five seconds, so a stuck process fails the
# test instead of holding it until its time runs out.
wayland_cleanup() {
  local pid alive
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for _ in $(seq 50); do
    alive=0
    for pid in "${pids[@]}"; do kill -0 "$pid" 2>/dev/null && alive=1; done
    [ "$alive" = 0 ] && break
    sleep 0.1
  done
  for pid in "${pids[@]}"; do
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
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
    [ -n "$socket" ] && [ -S "$work/run/$display" ] && return 0
    sleep 0.1
  done
  return 1
}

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
