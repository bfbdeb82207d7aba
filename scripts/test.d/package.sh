#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a scratch root and checks what it installs.
set -euo pipefail
build=${BUILD_DIR:?}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

(cd "$build" && rm -f calvorin_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/calvorin_*.deb)
dpkg-deb -x "$deb" "$scratch/root"
root=$scratch/root

fail() { echo "package: $*" >&2; exit 1; }
for file in usr/bin/calvorin usr/bin/calvorin-render \
            usr/share/applications/net.calvorin.Calvorin.desktop \
            usr/share/metainfo/net.calvorin.Calvorin.metainfo.xml \
            usr/share/man/man1/calvorin.1.gz usr/share/man/man1/calvorin-render.1.gz \
            usr/share/calvorin/translations/calvorin_{de,fr,es,ru,ja}.qm; do
  [ -f "$root/$file" ] || fail "missing /$file"
done
for size in 16 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/calvorin.png" ] || fail "missing the ${size}x${size} icon"
done
desktop-file-validate "$root/usr/share/applications/net.calvorin.Calvorin.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/net.calvorin.Calvorin.metainfo.xml" >/dev/null
zcat "$root/usr/share/man/man1/calvorin.1.gz" | grep -q 'settings.dat' || fail "calvorin(1) does not tell where the settings live"

depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 fonts-liberation2; do
  grep -q "$package" <<<"$depends" || fail "Depends lacks $package: $depends"
done

QT_QPA_PLATFORM=offscreen "$root/usr/bin/calvorin-render" --pattern testcard --size 320x240 --output "$scratch/card.png"
[ -s "$scratch/card.png" ] || fail "the installed calvorin-render wrote no image"
echo "package: $(basename "$deb") installs its files and renders"
