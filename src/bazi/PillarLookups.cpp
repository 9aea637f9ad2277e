#include "bazi/PillarLookups.h"

#include "data/JetSql.h"
#include "data/ReferenceStore.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {

namespace {

std::string& FavourableStore() {
  static std::string favourable;
  return favourable;
}

// The trimmed first column of the first row on Tgcode.dll; a data-access error
// or no row reads as "".
std::string PillarLookup(const std::string& sql) {
  return RunLookup(FailurePolicy::Swallow, [&sql] {
    ReferenceStore store(ConnectionStringFor(kPillarDb));
    store.Open(sql);
    return store.IsEmpty() ? std::string() : Trim(store.FieldText(0));
  });
}

// One query of the bone-weight reading; an error ends the user action.
ReferenceStore BoneWeightQuery(const std::string& sql) {
  ReferenceStore store(ConnectionStringFor(kDreamDb));
  RunLookup(FailurePolicy::SilentAbort, [&store, &sql] { store.Open(sql); });
  return store;
}

double WeightOf(const std::string& sql) {
  ReferenceStore store = BoneWeightQuery(sql);
  return store.IsEmpty() ? 0 : store.FieldReal(0);
}

}  // namespace

std::string CharacterElement(std::string_view character) {
  return PillarLookup("select top 1 wh from hzwh where hz like " +
                      QuotedSql(Concat("%", JetLikeText(Trim(character)), "%")));
}

std::string TenGodOf(std::string_view dayStemAndStem) {
  return PillarLookup("select top 1 ShiShen from Shishen where jiazi = '" +
                      std::string(dayStemAndStem) + "' ");
}

std::string NaYinOf(std::string_view pillar) {
  return PillarLookup("select top 1 layin from jiazi where jiazi = '" + std::string(pillar) + "' ");
}

std::string SeasonalUseGodText(std::string_view element, std::string_view season) {
  return PillarLookup("select  top 1 sjrs from sjrs where wh = '" + std::string(element) +
                      "' and sj = '" + std::string(season) + "' ");
}

std::string ClimateUseGodText(std::string_view stem, std::string_view branch) {
  return PillarLookup("select  top 1 content from qtbj where tg = '" + std::string(stem) +
                      "' and dz = '" + std::string(branch) + "' ");
}

std::string ElementCountText(std::string_view elementLine) {
  static const char* const kElements[5] = {"金", "木", "水", "火", "土"};
  int counts[5] = {};
  for (size_t position : {1, 3, 8, 10, 15, 17, 22, 24}) {
    const std::string character = BytesAt(elementLine, position, 2);
    for (int e = 0; e < 5; ++e) {
      if (character == Gbk(kElements[e])) ++counts[e];
    }
  }
  std::string& favourable = FavourableStore();
  favourable.clear();
  for (int k = 0; k <= 4 && favourable.empty(); ++k) {
    for (int e = 0; e < 5; ++e) {
      if (counts[e] == k) favourable += Gbk(kElements[e]);
    }
  }
  std::string text;
  for (int e = 0; e < 5; ++e) {
    if (e > 0) text += ", ";
    text += Gbk(kElements[e]) + Gbk(":占") + std::to_string(counts[e]) + Gbk("个 ") +
            FormatDecimal(counts[e] / 8.0 * 100);
  }
  return text + ".";
}

const std::string& FavourableElements() { return FavourableStore(); }

std::string BoneWeightKey(double weight) {
  const std::string text = FormatDecimal(weight);
  if (text.size() == 1) return text + "0";
  return BytesAt(text, 1, 1) + BytesAt(text, 3, 1);
}

std::string BoneWeightText(std::string_view year, std::string_view month, std::string_view day,
                           std::string_view hour, int part) {
  double weight = WeightOf("Select weight from chenggu1 where year =" + QuotedSql(year));
  weight += WeightOf("Select weight from chenggu2 where month2 =" + QuotedSql(month));
  weight += WeightOf("Select weight from chenggu3 where day2 =" + QuotedSql(day));
  weight += WeightOf("Select weight from chenggu4 where time =" + QuotedSql(hour));
  const std::string key = BoneWeightKey(weight);
  ReferenceStore reading =
      BoneWeightQuery("Select content,content2 from chenggu where weight =" + QuotedSql(key));
  if (reading.IsEmpty()) return {};
  switch (part) {
    case 0: {
      const std::string liang = Gbk("你的骨重为：") + key.substr(0, 1) + Gbk("两");
      return key[1] == '0' ? liang : liang + key.substr(1, 1) + Gbk("钱");
    }
    case 1:
      return Gbk("骨重诗评：") + Trim(reading.FieldText("content"));
    case 2:
      return Gbk("骨重解评：") + Trim(reading.FieldText("content2"));
    default:
      return {};
  }
}

}  // namespace zorvan
