#include "text/Gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace zorvan {
namespace {

// One iconv descriptor per direction and thread; opening one costs far more
// than a conversion of a short text.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much as it can. On a byte that cannot be converted it calls
  // onBad(out, rest) which appends a replacement and says how many input bytes
  // to skip.
  template <typename OnBad>
  std::string Convert(std::string_view in, OnBad onBad) {
    std::string out;
    out.reserve(in.size() * 3 / 2 + 4);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char buffer[1024];
    while (inLeft > 0) {
      char* outPtr = buffer;
      size_t outLeft = sizeof buffer;
      size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
      out.append(buffer, outPtr);
      if (rc != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) continue;
      // EILSEQ or EINVAL: an invalid or incomplete sequence at inPtr.
      size_t skip = onBad(out, std::string_view(inPtr, inLeft));
      inPtr += skip;
      inLeft -= skip;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t cd_;
};

Converter& ToGbk() {
  thread_local Converter converter("CP936", "UTF-8");
  return converter;
}

Converter& ToUtf8() {
  thread_local Converter converter("UTF-8", "CP936");
  return converter;
}

// Length of the UTF-8 sequence starting with lead byte c (1 for a stray byte).
size_t Utf8SequenceLength(unsigned char c, std::string_view rest) {
  size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  if (n > rest.size()) return rest.size();
  for (size_t i = 1; i < n; ++i) {
    if ((static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80) return i;
  }
  return n;
}

// GBK codes of the unified ideographs U+4E00 to U+9FA5 (0 where GBK has none),
// taken from iconv once. Names and reference texts are nearly all of these, and
// a table lookup is far quicker than an iconv call per short text.
constexpr char32_t kTableFirst = 0x4E00;
constexpr char32_t kTableLast = 0x9FA5;

std::string Utf8Of(char32_t cp) {
  if (cp < 0x800) {
    return {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
  }
  return {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
          static_cast<char>(0x80 | (cp & 0x3F))};
}

const std::vector<std::uint16_t>& IdeographTable() {
  static const std::vector<std::uint16_t> table = [] {
    const size_t count = kTableLast - kTableFirst + 1;
    std::vector<std::uint16_t> codes(count, 0);
    // GBK holds every one of them: convert all in one call, two bytes each.
    std::string all;
    all.reserve(count * 3);
    for (char32_t cp = kTableFirst; cp <= kTableLast; ++cp) all += Utf8Of(cp);
    bool bad = false;
    auto onBad = [&bad](std::string&, std::string_view rest) {
      bad = true;
      return rest.size();
    };
    std::string gbk = ToGbk().Convert(all, onBad);
    if (!bad && gbk.size() == count * 2) {
      for (size_t i = 0; i < count; ++i) codes[i] = GbkCode(std::string_view(gbk).substr(i * 2, 2));
      return codes;
    }
    // Otherwise one by one, leaving 0 where a character has no code.
    for (char32_t cp = kTableFirst; cp <= kTableLast; ++cp) {
      bad = false;
      std::string one = ToGbk().Convert(Utf8Of(cp), onBad);
      if (!bad && one.size() == 2) codes[cp - kTableFirst] = GbkCode(one);
    }
    return codes;
  }();
  return table;
}

// The symbols of GBK's rows 0xA1-0xA9 (punctuation, full-width forms, the
// tone-marked pinyin letters …) with their codes, ordered by code point, so
// that texts mixing them with ideographs convert without iconv.
const std::vector<std::pair<char32_t, std::uint16_t>>& SymbolCodes() {
  static const std::vector<std::pair<char32_t, std::uint16_t>> symbols = [] {
    std::vector<std::pair<char32_t, std::uint16_t>> found;
    for (unsigned lead = 0xA1; lead <= 0xA9; ++lead) {
      for (unsigned trail = 0xA1; trail <= 0xFE; ++trail) {
        const char gbk[] = {static_cast<char>(lead), static_cast<char>(trail)};
        bool bad = false;
        std::string utf8 =
            ToUtf8().Convert(std::string_view(gbk, 2), [&bad](std::string&, std::string_view rest) {
              bad = true;
              return rest.size();
            });
        if (bad || utf8.empty()) continue;
        // One code point, two or three bytes long.
        const auto c = static_cast<unsigned char>(utf8[0]);
        char32_t cp = 0;
        if ((c & 0xE0) == 0xC0 && utf8.size() == 2) {
          cp =
              (static_cast<char32_t>(c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[1]) & 0x3F);
        } else if ((c & 0xF0) == 0xE0 && utf8.size() == 3) {
          cp = (static_cast<char32_t>(c & 0x0F) << 12) |
               (static_cast<char32_t>(static_cast<unsigned char>(utf8[1]) & 0x3F) << 6) |
               (static_cast<unsigned char>(utf8[2]) & 0x3F);
        }
        if (cp != 0 && (cp < kTableFirst || cp > kTableLast)) {
          found.emplace_back(cp, static_cast<std::uint16_t>((lead << 8) | trail));
        }
      }
    }
    std::sort(found.begin(), found.end());
    // A code point with two codes keeps the first.
    found.erase(std::unique(found.begin(), found.end(),
                            [](const auto& a, const auto& b) { return a.first == b.first; }),
                found.end());
    return found;
  }();
  return symbols;
}

// The GBK code of every code point below U+10000 that the two tables above
// hold (0 for the rest): one lookup per character.
const std::vector<std::uint16_t>& BmpCodes() {
  static const std::vector<std::uint16_t> codes = [] {
    std::vector<std::uint16_t> all(0x10000, 0);
    const std::vector<std::uint16_t>& ideographs = IdeographTable();
    std::copy(ideographs.begin(), ideographs.end(), all.begin() + kTableFirst);
    for (const auto& [cp, code] : SymbolCodes()) all[cp] = code;
    return all;
  }();
  return codes;
}

// Converts a text of ASCII, table ideographs and GBK symbols only; false for
// anything else.
bool TryTableToGbk(std::string_view utf8, std::string& out) {
  const std::vector<std::uint16_t>& table = BmpCodes();
  // Never longer than the UTF-8 text: written in place, then cut to size.
  out.resize(utf8.size());
  size_t length = 0;
  for (size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      out[length++] = static_cast<char>(c);
      ++i;
      continue;
    }
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
      // Two bytes: Latin letters with marks and a few symbols (ā, ü, ·).
      if (i + 2 > utf8.size()) return false;
      auto c1 = static_cast<unsigned char>(utf8[i + 1]);
      if ((c1 & 0xC0) != 0x80) return false;
      cp = (static_cast<char32_t>(c & 0x1F) << 6) | static_cast<char32_t>(c1 & 0x3F);
      if (cp < 0x80) return false;  // overlong
      i += 2;
    } else {
      if ((c & 0xF0) != 0xE0 || i + 3 > utf8.size()) return false;
      auto c1 = static_cast<unsigned char>(utf8[i + 1]);
      auto c2 = static_cast<unsigned char>(utf8[i + 2]);
      if ((c1 & 0xC0) != 0x80 || (c2 & 0xC0) != 0x80) return false;
      cp = (static_cast<char32_t>(c & 0x0F) << 12) | (static_cast<char32_t>(c1 & 0x3F) << 6) |
           static_cast<char32_t>(c2 & 0x3F);
      // An overlong form is no character; iconv refuses it, so must we.
      if (cp < 0x800) return false;
      i += 3;
    }
    const std::uint16_t code = table[cp];
    if (code == 0) return false;
    out[length++] = static_cast<char>(code >> 8);
    out[length++] = static_cast<char>(code & 0xFF);
  }
  out.resize(length);
  return true;
}

// The way back: the ideograph of each two-byte GBK code the table holds (0
// where it holds none).
const std::vector<char32_t>& IdeographOfCode() {
  static const std::vector<char32_t> reverse = [] {
    std::vector<char32_t> ideographs(0x10000, 0);
    const std::vector<std::uint16_t>& table = IdeographTable();
    for (size_t i = 0; i < table.size(); ++i) {
      if (table[i] != 0) ideographs[table[i]] = kTableFirst + static_cast<char32_t>(i);
    }
    for (const auto& [cp, code] : SymbolCodes()) ideographs[code] = cp;
    return ideographs;
  }();
  return reverse;
}

// Converts a GBK text of ASCII and table ideographs only; false for anything else.
bool TryTableToUtf8(std::string_view gbk, std::string& out) {
  const std::vector<char32_t>& reverse = IdeographOfCode();
  out.reserve(gbk.size() * 3 / 2 + 1);
  for (size_t i = 0; i < gbk.size();) {
    auto c = static_cast<unsigned char>(gbk[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    if (i + 2 > gbk.size()) return false;
    char32_t cp = reverse[GbkCode(gbk.substr(i, 2))];
    if (cp == 0) return false;
    out += Utf8Of(cp);
    i += 2;
  }
  return true;
}

}  // namespace

std::string Utf8ToGbk(std::string_view utf8) {
  std::string fast;
  if (TryTableToGbk(utf8, fast)) return fast;
  return ToGbk().Convert(utf8, [](std::string& out, std::string_view rest) {
    auto lead = static_cast<unsigned char>(rest[0]);
    size_t n = Utf8SequenceLength(lead, rest);
    // A complete sequence that GBK lacks is a character: show it as '?'.
    if (lead >= 0xC0 && n >= 2) out += '?';
    return n;
  });
}

std::string GbkToUtf8(std::string_view gbk) {
  std::string fast;
  if (TryTableToUtf8(gbk, fast)) return fast;
  return ToUtf8().Convert(gbk, [](std::string& out, std::string_view) {
    out += "\xEF\xBF\xBD";
    return size_t{1};
  });
}

size_t GbkCharacterLength(std::string_view gbk, size_t at) {
  if (at >= gbk.size()) return 0;
  const auto lead = static_cast<unsigned char>(gbk[at]);
  if (lead <= 0x80) return 1;  // ASCII, and 0x80 for the euro sign
  if (lead == 0xFF || at + 1 >= gbk.size()) return 0;
  const auto trail = static_cast<unsigned char>(gbk[at + 1]);
  return trail >= 0x40 && trail <= 0xFE && trail != 0x7F ? 2 : 0;
}

std::vector<std::string> GbkCharacters(std::string_view gbk) {
  std::vector<std::string> out;
  for (size_t at = 0; at < gbk.size();) {
    const size_t length = std::max<size_t>(1, GbkCharacterLength(gbk, at));
    out.emplace_back(gbk.substr(at, length));
    at += length;
  }
  return out;
}

std::string FirstCharacterOutsideGbk(std::string_view utf8) {
  std::string outside;
  if (TryTableToGbk(utf8, outside)) return {};
  outside.clear();
  ToGbk().Convert(utf8, [&outside](std::string&, std::string_view rest) {
    const size_t n = Utf8SequenceLength(static_cast<unsigned char>(rest[0]), rest);
    // Malformed bytes are no character; Utf8ToGbk drops them.
    if (outside.empty() && static_cast<unsigned char>(rest[0]) >= 0xC0 && n >= 2) {
      outside = std::string(rest.substr(0, n));
    }
    return n;
  });
  return outside;
}

bool IsWellFormedGbk(std::string_view gbk) {
  bool ok = true;
  ToUtf8().Convert(gbk, [&ok](std::string&, std::string_view) {
    ok = false;
    return size_t{1};
  });
  return ok;
}

}  // namespace zorvan
