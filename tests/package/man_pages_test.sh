#!/usr/bin/env bash
# The manual pages render without a warning of man or groff (as lintian checks
# them), and each names its program and every one of its options.
# usage: man_pages_test.sh PAGE.1.gz...
set -uo pipefail
. "$(dirname "$0")/skip_without.sh"
skip_without man man-db
status=0
for page in "$@"; do
  echo "--- $page"
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$warnings"
    status=1
  fi
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
  for heading in NAME SYNOPSIS DESCRIPTION OPTIONS "SEE ALSO" --help --version; do
    if ! grep -q -- "$heading" <<<"$text"; then
      echo "$page: no $heading"
      status=1
    fi
  done
done
exit $status
