#include "reports/DreamBook.h"

#include "data/JetSql.h"
#include "data/ReferenceStore.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {

namespace {

constexpr int kRounds = 7;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

DecodedDreamText DecodeDreamText(std::string_view stored, std::uint16_t key) {
  DecodedDreamText decoded;
  std::string& d = decoded.text;
  for (size_t i = 0; i + 1 < stored.size(); i += 2) {
    const int high = HexDigit(stored[i]);
    const int low = HexDigit(stored[i + 1]);
    if (high < 0 || low < 0) {
      ++decoded.badPairs;
      continue;
    }
    d += static_cast<char>(high * 16 + low);
  }
  const auto keyHigh = static_cast<unsigned char>(key >> 8);
  const auto keyLow = static_cast<unsigned char>(key & 0xFF);
  const size_t n = d.size();
  auto at = [&d](size_t i) { return static_cast<unsigned char>(d[i]); };
  for (int round = 0; round < kRounds && n > 0; ++round) {
    for (size_t i = 1; i < n; ++i) d[i] = static_cast<char>(((at(i - 1) + at(i)) & 0xFF) ^ keyHigh);
    for (size_t i = n - 1; i-- > 0;)
      d[i] = static_cast<char>(((at(i + 1) + at(i)) & 0xFF) ^ keyLow);
  }
  return decoded;
}

std::string EncodeDreamText(std::string_view gbk, std::uint16_t key) {
  std::string d(gbk);
  const auto keyHigh = static_cast<unsigned char>(key >> 8);
  const auto keyLow = static_cast<unsigned char>(key & 0xFF);
  const size_t n = d.size();
  auto at = [&d](size_t i) { return static_cast<unsigned char>(d[i]); };
  // The passes of the decoding undone in reverse order: each byte was mixed
  // with a neighbour already changed, which is still at hand here.
  for (int round = 0; round < kRounds && n > 0; ++round) {
    for (size_t i = 0; i + 1 < n; ++i)
      d[i] = static_cast<char>(((at(i) ^ keyLow) - at(i + 1)) & 0xFF);
    for (size_t i = n - 1; i >= 1; --i)
      d[i] = static_cast<char>(((at(i) ^ keyHigh) - at(i - 1)) & 0xFF);
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string stored;
  stored.reserve(2 * n);
  for (size_t i = 0; i < n; ++i) {
    stored += kHex[at(i) >> 4];
    stored += kHex[at(i) & 0x0F];
  }
  return stored;
}

std::vector<std::string> DreamCategories(ReferenceStore& query) {
  std::vector<std::string> names;
  const bool opened = RunLookup(FailurePolicy::Swallow, [&query] {
    query.Close();
    query.Open("Select ZMID,ZMCLASS from Tclass order by ZMID asc");
    return true;
  });
  if (!opened) return names;
  for (query.First(); !query.Eof(); query.Next()) names.push_back(Trim(query.FieldText("ZMCLASS")));
  query.Close();
  return names;
}

std::vector<std::string> DreamEntries(std::string_view category, ReferenceStore& query) {
  std::vector<std::string> titles;
  RunLookup(FailurePolicy::SilentAbort, [&query, category] {
    query.Close();
    query.Open(
        " Select TITLE from JMTable where CLASEID = (Select ZMID from Tclass where ZMCLASS = " +
        QuotedSql(Trim(category)) + ")");
  });
  for (query.First(); !query.Eof(); query.Next()) titles.push_back(Trim(query.FieldText("TITLE")));
  query.Close();
  return titles;
}

DreamLookup LookUpDream(std::string_view theme, bool exact, ReferenceStore& query) {
  DreamLookup result;
  const std::string sql =
      exact ? "select top 1 TITLE,CONENT from JMTable where TITLE = " + QuotedSql(theme)
            : "select TITLE,CONENT from JMTable where TITLE like " +
                  QuotedSql(Concat("%", JetLikeText(theme), "%"));
  const bool opened = RunLookup(FailurePolicy::Swallow, [&query, &sql] {
    query.Close();
    query.Open(sql);
    return true;
  });
  if (!opened) return result;
  if (query.IsEmpty()) {
    result.outcome = DreamLookup::Outcome::NoMatch;
    result.message = Gbk(
        "没有找到结果，请输入较准确的内容。\r也可以在解梦大类和解梦细项帮你找到\r相关解析，或者也可"
        "以通过解梦全\r书找你想要的结果。");
    query.Close();
    return result;
  }
  result.outcome = DreamLookup::Outcome::Found;
  auto decode = [&result](const std::string& stored) {
    DecodedDreamText decoded = DecodeDreamText(Trim(stored));
    result.badPairs += decoded.badPairs;
    return decoded.text;
  };
  query.First();
  if (exact) {
    result.lines.push_back(decode(query.FieldText("CONENT")));
  } else {
    if (query.RecordCount() > 1) {
      result.message = Gbk("共找到") + std::to_string(query.RecordCount()) + Gbk("记录！");
    }
    for (; !query.Eof(); query.Next()) {
      if (!result.lines.empty()) result.lines.emplace_back();
      result.lines.push_back(Trim(query.FieldText("TITLE")));
      result.lines.emplace_back();
      result.lines.push_back("    " + decode(query.FieldText("CONENT")));
      result.lines.emplace_back();
    }
  }
  query.Close();
  return result;
}

}  // namespace zorvan
