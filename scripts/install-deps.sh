#!/usr/bin/env bash
# Installs the Debian packages Zorvan needs to build, run and test, when missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins libqt6printsupport6 qt6-translations-l10n
  libsqlite3-dev libbz2-dev libgtest-dev libbenchmark-dev
  unicode-data opencc fonts-noto-cjk adwaita-icon-theme
  xvfb xauth xdotool imagemagick poppler-utils
  clang libclang-rt-14-dev
  dpkg-dev lintian man-db desktop-file-utils appstream
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "error: run as root or install sudo" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q "${missing[@]}"
