#!/usr/bin/env bash
# Builds the Debian package from this build tree as `make deb` does, checks that
# it holds exactly what an installation needs with the right dependencies, and
# runs lintian on it: no error, and no warning but the ones kept below.
# usage: deb_package_test.sh BUILD_DIR VERSION GUI(ON|OFF)
set -uo pipefail
. "$(dirname "$0")/skip_without.sh"
build=$1 version=$2 gui=$3
skip_without cpack cmake
skip_without dpkg-deb dpkg
skip_without dpkg-shlibdeps dpkg-dev
skip_without lintian lintian

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "--- cpack -G DEB"
# gzip instead of the package's xz: the same files in a tenth of the time.
if ! cpack -G DEB -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip --config "$build/CPackConfig.cmake" \
  -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  exit 1
fi
deb=$work/zorvan_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "no $deb"; ls "$work"; exit 1; }
status=0

echo "--- dpkg-deb -c: the files"
expected=(
  ./usr/bin/zorvan-cli
  ./usr/share/bash-completion/completions/zorvan-cli
  ./usr/share/doc/zorvan/changelog.gz
  ./usr/share/doc/zorvan/copyright
  ./usr/share/man/man1/zorvan-cli.1.gz
  ./usr/share/zorvan/Tgcode.dll
  ./usr/share/zorvan/VelBirth.dll
  ./usr/share/zorvan/VelFile.dll
  ./usr/share/zorvan/Zorvan.dll
  ./usr/share/zorvan/dream.dll
)
if [ "$gui" = ON ]; then
  expected+=(
    ./usr/bin/zorvan
    ./usr/share/applications/zorvan.desktop
    ./usr/share/icons/hicolor/scalable/apps/zorvan.svg
    ./usr/share/man/man1/zorvan.1.gz
    ./usr/share/metainfo/com.example.zorvan.metainfo.xml
  )
fi
dpkg-deb -c "$deb" >"$work/contents"
if ! diff -u <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) \
  <(awk '$1 !~ /^d/ {print $6}' "$work/contents" | LC_ALL=C sort); then
  echo "the package does not hold exactly the expected files (- expected, + found)"
  status=1
fi
# Everything belongs to root; the programs are executable, nothing else is.
if awk '$2 != "root/root"' "$work/contents" | grep .; then
  echo "files not owned by root"
  status=1
fi
for program in zorvan-cli $([ "$gui" = ON ] && echo zorvan); do
  grep -q "^-rwxr-xr-x .* \./usr/bin/$program\$" "$work/contents" ||
    { echo "/usr/bin/$program is not an executable file"; status=1; }
done

echo "--- dpkg-deb -f: the fields"
dpkg-deb -f "$deb" Package Version Architecture Maintainer Homepage Section Depends Recommends
depends=$(dpkg-deb -f "$deb" Depends)
needed=(libc6 libstdc++6 libsqlite3-0)
[ "$gui" = ON ] && needed+=(libqt6widgets6 fonts-noto-cjk qt6-qpa-plugins)
for package in "${needed[@]}"; do
  tr ',' '\n' <<<"$depends" | awk '{print $1}' | grep -qxF "$package" ||
    { echo "Depends lacks $package"; status=1; }
done
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "Version is not $version"; status=1; }

echo "--- lintian"
# Any error or warning fails; the informational tags are shown. Those seen today:
#  arch-dep-package-has-big-usr-share: the databases (60 MB) are architecture
#    independent; Debian proper would put them in a package of their own.
#  binary-has-unneeded-section .comment: CPack strips symbols, not sections.
#  hardening-no-bindnow, hardening-no-fortify-functions: only in a package of a
#    build other than Release (`make deb` builds Release, which has both).
#  spelling-error-in-binary CONENT: the column name of the dream table.
if ! lintian --fail-on error,warning --display-info "$deb"; then
  echo "lintian reports errors or warnings"
  status=1
fi
exit $status
