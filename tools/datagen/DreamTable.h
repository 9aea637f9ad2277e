#pragma once

#include "DbWriter.h"

namespace zorvan::datagen {

// dream.dll JMTable from data/dream/dreams.tsv (CLASEID, TITLE, text): each
// interpretation stored encoded with the dream window's key. Nothing when the
// file is absent; a text GBK cannot hold stops the build with its theme named.
void AddDreamTexts(DbWriter& db, const Sources& sources);

}  // namespace zorvan::datagen
