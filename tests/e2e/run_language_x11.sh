#!/usr/bin/env bash
# A panel test's legend in Japanese, full screen on a virtual X server (1280 x 1024): under
# LANGUAGE=ja the white field's legend shows the translated title and hint, drawn exactly as
# calvorin-render draws it in Japanese and unlike its English legend, and every glyph of it comes
# from a font that has the character (a glyph the legend's font lacks falls back, never a box).
#
#   run_language_x11.sh PROGRAM RENDER GLYPH_CHECK QM_FOLDER [SHOT_DIR]
#
# Needs xvfb-run, openbox, xdotool, ImageMagick (scripts/packages/e2e.txt) and a Japanese font
# (scripts/packages/build.txt).
set -euo pipefail

program=$(realpath "$1")
render=$(realpath "$2")
glyph_check=$(realpath "$3")
qm_folder=$(realpath "$4")
shots=${5:-}
[ -n "$shots" ] && shots=$(realpath "$shots")

source "$(dirname "${BASH_SOURCE[0]}")/lib_x11.sh"
x11_under_xvfb 100 "$0" "$program" "$render" "$glyph_check" "$qm_folder" "$shots"
x11_setup language-failure.png
export HOME="$work" XDG_CONFIG_HOME="$work/config"

echo "== the legend's texts in Japanese have every glyph"
timeout -k 5 30 "$glyph_check" "$qm_folder/calvorin_ja.qm" white || fail "the Japanese legend misses glyphs"

echo "== calvorin-render's legend, in Japanese and in English"
# The legend's box: the bottom left corner, 64 pixels high.
legend() { convert "$1" -crop 768x64+0+960 +repage "$2"; }
LANGUAGE=ja LANG=C.UTF-8 timeout -k 5 30 "$render" --pattern white --size 1280x1024 --output rendered-ja.png
LANGUAGE= LC_ALL=C timeout -k 5 30 "$render" --pattern white --size 1280x1024 --output rendered-c.png
legend rendered-ja.png legend-ja.png
legend rendered-c.png legend-c.png
[ "$(compare -metric AE legend-ja.png legend-c.png null: 2>&1 || true)" != 0 ] ||
  fail "calvorin-render's legend under LANGUAGE=ja is its English one"

echo "== the program's legend, full screen under LANGUAGE=ja"
# The settings of a run that has been accepted before: no Welcome dialog.
printf '\001\000\000\000\010Calvorin\011\251Sollumar\010Calvorin\011\251Sollumar\001\000\000\000\000\000\000\000' >settings.dat
LANGUAGE=ja LANG=C.UTF-8 "$program" --pattern white --full-screen >"$work/out.log" 2>&1 &
pid=$!
matched=
for _ in $(seq 50); do
  import -window root shown.png
  legend shown.png legend-shown.png
  if [ "$(compare -metric AE legend-shown.png legend-ja.png null: 2>&1 || true)" = 0 ]; then
    matched=1
    break
  fi
  sleep 0.2
done
[ -n "$shots" ] && cp shown.png "$shots/language-ja.png" || true
[ -n "$matched" ] || fail "the full-screen legend differs from calvorin-render's Japanese one by" \
  "$(compare -metric AE legend-shown.png legend-ja.png null: 2>&1 || true) pixels"
echo "PASS"
