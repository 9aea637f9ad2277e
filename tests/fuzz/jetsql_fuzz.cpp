// libFuzzer target: the Jet SQL translator on any text. It may refuse a text
// with DataError; anything else (a crash, a hang, runaway memory, output far
// larger than the input) is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/JetSql.h"
#include "data/ReferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view sql(reinterpret_cast<const char*>(data), size);
  try {
    const std::string translated = zorvan::TranslateJetSql(sql);
    // Each part is written at most a few times: the text grows with the input.
    if (translated.size() > 64 * size + 4096) std::abort();
  } catch (const zorvan::DataError&) {
  }
  return 0;
}
