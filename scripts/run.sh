#!/usr/bin/env bash
# Builds the program and starts it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" "$root/build" >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "calvorin: no graphical display here; run it as 'xvfb-run -s \"-screen 0 1280x1024x24\" bash scripts/run.sh', or render a pattern headless with '$root/build/calvorin-render --pattern testcard --output testcard.png'." >&2
  exit 1
fi
exec "$root/build/calvorin" "$@"
