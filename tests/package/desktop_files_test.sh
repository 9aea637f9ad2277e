#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass the validators software
# centres and desktops rely on.
# usage: desktop_files_test.sh DESKTOP_FILE METAINFO_FILE
set -uo pipefail
. "$(dirname "$0")/skip_without.sh"
skip_without desktop-file-validate desktop-file-utils
skip_without appstreamcli appstream
status=0
echo "--- desktop-file-validate $1"
# It exits non-zero on errors only; its warnings and hints count here too.
messages=$(desktop-file-validate "$1" 2>&1) || status=1
if [ -n "$messages" ]; then
  echo "$messages"
  status=1
fi
echo "--- appstreamcli validate --no-net $2"
appstreamcli validate --no-net --pedantic "$2" || status=1
exit $status
