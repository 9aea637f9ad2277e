// libFuzzer target: the GBK borders on any bytes. Neither direction throws or
// reads out of bounds; a well-formed GBK text survives the way to UTF-8 and back
// unless it holds a code with no Unicode character. A value quoted in a message
// is well-formed GBK whatever it was given, and a character found outside GBK is
// one that GBK indeed cannot hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "text/Gbk.h"
#include "text/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string utf8 = zorvan::GbkToUtf8(bytes);
  const std::string gbk = zorvan::Utf8ToGbk(bytes);
  (void)gbk;
  if (zorvan::IsWellFormedGbk(bytes) && utf8.find("\xEF\xBF\xBD") == std::string::npos &&
      zorvan::Utf8ToGbk(utf8) != bytes) {
    std::abort();
  }
  if (!zorvan::IsWellFormedGbk(zorvan::QuotedValue(bytes))) std::abort();
  const std::string outside = zorvan::FirstCharacterOutsideGbk(bytes);
  if (!outside.empty() && zorvan::Utf8ToGbk(outside) != "?") std::abort();
  return 0;
}
