#!/usr/bin/env bash
# Regenerates data/almanac/huangdao.tsv.bz2 with the pinned calendar library.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
npm --prefix "$here" ci --no-audit --no-fund
mkdir -p "$here/../../data/almanac"
node "$here/generate.js" | bzip2 -9 > "$here/../../data/almanac/huangdao.tsv.bz2"
