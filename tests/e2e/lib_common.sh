# Sourced by lib_x11.sh and lib_wayland.sh: what the end-to-end scripts need whatever the display.
#
#   write_accepted_settings FILE   # "settings.dat" of a run accepted before: no Welcome dialog
#   saved_pattern FILE             # the pattern a settings file starts with, as its number
#   wait_end [TENTHS]              # waits for $pid to end; $status, and pid emptied
#   wait_gone [TENTHS]             # the same, and fails unless it ended with status 0

# The bytes the program itself writes after a first run whose Welcome dialog was accepted: the
# test card, the card's default texts twice, and its other defaults.
write_accepted_settings() {
  printf '\001\000\000\000\010Calvorin\011\251Sollumar\010Calvorin\011\251Sollumar\001\000\000\000\000\000\000\000' >"$1"
  [ "$(stat -c %s "$1")" = 50 ] || fail "the settings file for the test is not 50 bytes"
}

saved_pattern() { od -An -t d4 -N 4 "$1" | tr -d ' '; }

# Waits up to TENTHS tenths of a second (20 s unless given) for the program in $pid to end; returns
# 1 if it still runs. Ended, its exit status is in $status.
wait_end() {
  local tenths=${1:-200}
  status=0
  for _ in $(seq "$tenths"); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || status=$?
      pid=
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# As wait_end, and a program that ends badly fails the test (a sanitizer build ends so on a
# finding).
wait_gone() {
  wait_end "$@" || return 1
  [ "$status" = 0 ] || fail "the program ended with status $status"
}
