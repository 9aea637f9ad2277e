#!/usr/bin/env bash
# Presses Tab in the generated bash completion of zorvan-cli: commands, options
# and the fixed values of options and arguments come back, free values get no
# suggestion.
# usage: completion_test.sh COMPLETION_FILE
set -u
# shellcheck source=/dev/null
. "$1"
status=0

# The suggestions for a command line whose last word is being completed.
suggest() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  _zorvan_cli
  echo "${COMPREPLY[*]}"
}

check() {
  local expected=$1
  shift
  local got
  got=$(suggest "$@")
  if [ "$got" != "$expected" ]; then
    echo "FAILED: '$*' suggests '$got', expected '$expected'"
    status=1
  else
    echo "ok: '$*' -> '$got'"
  fi
}

check 'lunar' zorvan-cli lun
check 'name nickname number' zorvan-cli n
check '--gbk' zorvan-cli --g
check 'lunar' zorvan-cli --gbk lu
check 'lunar' zorvan-cli help lu
check '--sex' zorvan-cli name --se
check '男 女' zorvan-cli name --sex ''
check '单字名 双字名' zorvan-cli combos --surname 王 --form ''
check '2 3' zorvan-cli name --fixed 文 --position ''
check '' zorvan-cli name --surname ''
check '--categories' zorvan-cli dream --ca
check 'Zorvan.dll VelFile.dll VelBirth.dll dream.dll Tgcode.dll' zorvan-cli sql ''
check '' zorvan-cli sql Zorvan.dll ''
check '0 1 2 3 4 5 6' zorvan-cli omen ''
check 'XM009' zorvan-cli article XM009
check '男 女' zorvan-cli pillars 1984-02-04 12 --sex ''
check '' zorvan-cli nosuch ''
exit $status
