#!/bin/sh
# Installs the package on a minimal Debian 12 (a debootstrap minbase chroot, then only what
# the package depends on, by apt) and opens the game's window there, on an X server of the
# host (Xvfb): the run must end well and its screenshot be a picture. Skipped (exit 77)
# where debootstrap is missing or not root. Downloads a base system (about 80 MB), so it is
# run by `make package-test`, not by `make test`.
# usage: minimal-system.sh PACKAGE.deb... (the program and its data)
set -eu
mirror="${PENGUIN_MIRROR:-http://deb.debian.org/debian}"
command -v debootstrap >/dev/null 2>&1 || { echo "minimal-system: no debootstrap here; skipped"; exit 77; }
[ "$(id -u)" = 0 ] || { echo "minimal-system: needs root for the chroot; skipped"; exit 77; }
command -v Xvfb >/dev/null 2>&1 || { echo "minimal-system: no Xvfb here; skipped"; exit 77; }
root="$(mktemp -d "${TMPDIR:-/tmp}/penguin-minbase.XXXXXX")"
display=":$((90 + $$ % 9))"
cleanup() {
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  umount "$root/tmp/.X11-unix" "$root/proc" "$root/dev" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.log" 2>&1 || { tail -20 "$root.log"; exit 1; }
rm -f "$root.log"
mount --bind /proc "$root/proc"; mount --bind /dev "$root/dev"
debs=""
for deb in "$@"; do cp "$deb" "$root/tmp/"; debs="$debs /tmp/$(basename "$deb")"; done
# shellcheck disable=SC2086
chroot "$root" apt-get install -y --no-install-recommends $debs >"$root/install.log" 2>&1 ||
  { tail -20 "$root/install.log"; exit 1; }
echo "minimal-system: installed with $(chroot "$root" dpkg -l | grep -c '^ii') packages in all"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
sleep 2
mkdir -p "$root/tmp/.X11-unix"; mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
chroot "$root" env -i HOME=/tmp DISPLAY="$display" XDG_RUNTIME_DIR=/tmp ALSOFT_DRIVERS=null \
  /usr/games/penguin-path --frames 120 --size 640x360 --screenshot /tmp/window.png >"$root/run.log" 2>&1 ||
  { echo "minimal-system: the game failed in its window:"; cat "$root/run.log"; exit 1; }
file "$root/tmp/window.png" | grep -q "PNG image data, 640 x 360" ||
  { echo "minimal-system: no picture from the window"; cat "$root/run.log"; exit 1; }
chroot "$root" /usr/games/penguin-path --version
echo "minimal-system: the installed game opened its window and drew its menu"
