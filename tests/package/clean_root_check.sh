#!/usr/bin/env bash
# Installs a package made by `make deb` with apt on a clean Debian 12 root and
# runs both programs from /usr/bin there: the terminal reports, the manual page
# and the desktop program under Xvfb. Needs root, mmdebstrap and the network to
# the Debian mirror; by hand, not part of the test suite (about three minutes).
# usage: sudo tests/package/clean_root_check.sh build-deb/zorvan_VERSION_amd64.deb
set -euo pipefail
deb=$(realpath "$1")
command -v mmdebstrap >/dev/null || { echo "mmdebstrap is not installed"; exit 1; }
[ "$(id -u)" -eq 0 ] || { echo "run as root"; exit 1; }

root=$(mktemp -d /tmp/zorvan-root.XXXXXX)
cleanup() {
  umount "$root/proc" "$root/dev" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT

mirror=http://deb.debian.org/debian
mmdebstrap --variant=apt bookworm "$root" "deb $mirror bookworm main" \
  "deb $mirror bookworm-updates main" "deb http://deb.debian.org/debian-security bookworm-security main"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
cp "$deb" "$root/tmp/"
cp /etc/resolv.conf "$root/etc/resolv.conf"

in_root() { chroot "$root" env LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive bash -c "$1"; }
set -x
in_root 'apt-get update -q >/dev/null'
in_root "apt-get install -y -q /tmp/$(basename "$deb") man-db xvfb xauth >/dev/null"
in_root 'command -v zorvan zorvan-cli && zorvan --version && zorvan-cli --version'
in_root 'zorvan-cli lunar 2023-03-22'
in_root 'zorvan-cli bazi --surname 李 --date 1984-02-04 --hour "午 12" --sex 女 | head -12'
in_root 'zorvan-cli name --surname 王 --sex 女 | tail -3'
in_root 'MANWIDTH=80 man zorvan-cli | head -12 && man -w zorvan'
# The desktop program is still running after ten seconds (timeout ends it: 124).
in_root 'cd /tmp && timeout 10 xvfb-run -a /usr/bin/zorvan; test $? -eq 124'
in_root 'apt-get remove -y -q zorvan >/dev/null && ! test -e /usr/share/zorvan'
set +x
echo "clean root check passed"
