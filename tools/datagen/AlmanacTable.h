#pragma once

#include "DbWriter.h"

namespace zorvan::datagen {

// Loads the daily almanac (data/almanac/huangdao.tsv.bz2, written by
// tools/almanac/generate.js) into the huangdao table.
void LoadAlmanac(DbWriter& db, const Sources& sources);

}  // namespace zorvan::datagen
