#!/usr/bin/env bash
# The Debian 13 stage: builds the program with Debian 13's compiler and Qt (6.8) in a root of its
# own, and runs every unit, widget and end-to-end test there, on Xvfb, sway, KWin and mutter as
# Debian 13 ships them.
#
# The root is made with debootstrap the first time, and again whenever the way it is made
# changes; otherwise the one the last run left is reused, and the packages of its list
# (scripts/packages/debian13.list) that it lacks are installed into it.
# Downloaded packages and the compiler cache are kept beside it, so that a new root and a new
# clone build quickly on the same machine. Needs root (debootstrap, chroot, bind mounts).
#
#   CALVORIN_DEBIAN13_ROOT   where the root lives (default /var/cache/calvorin/debian13)
#   CALVORIN_SKIP_DEBIAN13=1 leaves this stage out
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source_tree=$(cd "$here/../.." && pwd)
packages=$source_tree/scripts/packages/debian13.list

if [ "${CALVORIN_SKIP_DEBIAN13:-}" = 1 ]; then
  echo "debian13: left out (CALVORIN_SKIP_DEBIAN13=1)"
  exit 0
fi
[ "$(id -u)" = 0 ] || { echo "debian13: needs root for debootstrap and chroot" >&2; exit 1; }

cache=$(dirname "${CALVORIN_DEBIAN13_ROOT:-/var/cache/calvorin/debian13}")
root=${CALVORIN_DEBIAN13_ROOT:-$cache/debian13}
archives=$cache/debian13-packages
ccache_dir=$cache/debian13-ccache
mkdir -p "$cache" "$archives" "$ccache_dir"
started=$SECONDS

# The Debian mirror this machine's own sources name, which serves Debian 13 by its suite name.
mirror() {
  local uri
  uri=$(grep -rhoE '^URIs:[[:space:]]*[^[:space:]]+' /etc/apt/sources.list.d/*.sources 2>/dev/null |
    awk '{print $2}' | grep -v -- '-security' | head -1 || true)
  [ -n "$uri" ] || uri=$(grep -hoE '^deb[[:space:]]+[^[:space:]]+' /etc/apt/sources.list 2>/dev/null |
    awk '{print $2}' | grep -v -- '-security' | head -1 || true)
  [ -n "$uri" ] || { echo "debian13: no Debian mirror in /etc/apt" >&2; return 1; }
  echo "$uri"
}

mounted=()
mount_in_root() {
  local from=$1 to=$root$2
  mkdir -p "$to"
  mount --bind "$from" "$to"
  mounted=("$to" "${mounted[@]}")
}
# Bound folders go in the opposite order to their mounting; a root is never removed while one is
# still bound into it.
unmount_all() {
  local target
  for target in "${mounted[@]}"; do umount "$target" 2>/dev/null || umount -l "$target" || true; done
  mounted=()
}
unmount_leftovers() {
  local target
  [ -d "$root" ] || return 0
  for target in $(awk -v r="$root/" 'index($2, r) == 1 {print $2}' /proc/mounts | sort -r); do
    umount "$target" 2>/dev/null || umount -l "$target"
  done
}
trap unmount_all EXIT

# A command in the root, with a clean environment.
in_root=(chroot "$root" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root
  LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive)

# The packages of the list, in a root whose /proc, /sys and /dev are bound.
list_packages() { sed 's/#.*//' "$packages" | tr -s ' \t\n' '\n' | grep -v '^$'; }
install_packages() {
  mount_in_root "$archives" /var/cache/apt/archives
  timeout -k 10 1800 "${in_root[@]}" sh -c "apt-get update -qq && apt-get install -y -qq --no-install-recommends $*" \
    >"$cache/debian13-install.log" 2>&1 ||
    { tail -20 "$cache/debian13-install.log" >&2; echo "debian13: installing the packages failed" >&2; return 1; }
}

make_root() {
  echo "debian13: making the root in $root"
  unmount_leftovers
  rm -rf "$root"
  local site
  site=$(mirror)
  timeout -k 10 1800 debootstrap --variant=minbase --cache-dir="$archives" trixie "$root" "$site" >"$cache/debootstrap.log" 2>&1 ||
    { tail -20 "$cache/debootstrap.log" >&2; echo "debian13: debootstrap failed" >&2; return 1; }
  echo "deb $site trixie main" >"$root/etc/apt/sources.list"
  mount_in_root /proc /proc
  mount_in_root /sys /sys
  mount_in_root /dev /dev
  mount_in_root /dev/pts /dev/pts
  mount_in_root /dev/shm /dev/shm
  install_packages "$(list_packages | tr '\n' ' ')"
  unmount_all
  echo "$stamp" >"$root/.calvorin-root"
  echo "debian13: root ready in $((SECONDS - started)) s"
}

# The root is made again only when the way it is made changes, not for a package added to the list.
stamp=$(declare -f mirror install_packages make_root | sha256sum | cut -d' ' -f1)

# What an earlier run left bound (one that was killed) goes first, so that this tree is the one
# built.
unmount_leftovers
if [ "$(cat "$root/.calvorin-root" 2>/dev/null)" != "$stamp" ]; then
  make_root
else
  echo "debian13: reusing the root in $root"
fi

mount_in_root /proc /proc
mount_in_root /sys /sys
mount_in_root /dev /dev
mount_in_root /dev/pts /dev/pts
mount_in_root /dev/shm /dev/shm
missing=$(list_packages | while read -r package; do
  [ "$("${in_root[@]}" dpkg-query -W -f='${Status}' "$package" 2>/dev/null)" = "install ok installed" ] || echo "$package"
done | tr '\n' ' ')
if [ -n "${missing// /}" ]; then
  echo "debian13: installing $missing"
  install_packages "$missing"
fi
mount_in_root "$ccache_dir" /var/cache/ccache
mount_in_root "$source_tree" /src
chmod 1777 "$root/tmp"

build_started=$SECONDS
"${in_root[@]}" CCACHE_DIR=/var/cache/ccache CCACHE_MAXSIZE=2G bash /src/scripts/build.sh /src/build-debian13 -DBUILD_TESTING=ON
echo "debian13: built in $((SECONDS - build_started)) s"

tests_started=$SECONDS
"${in_root[@]}" QT_QPA_PLATFORM=offscreen sh -c "cd /src/build-debian13 && ctest --output-on-failure"
echo "debian13: tests passed in $((SECONDS - tests_started)) s; the stage took $((SECONDS - started)) s"
