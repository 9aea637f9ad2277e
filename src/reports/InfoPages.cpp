#include "reports/InfoPages.h"

#include <algorithm>
#include <string_view>

#include "tables/AlmanacGlossary.h"
#include "tables/BirthChart.h"
#include "tables/OmenPages.h"
#include "text/Gbk.h"

namespace zorvan {

namespace {

constexpr std::string_view kChartHeader =
    "年龄   1月    2月   3月   4月   5月   6月   7月   8月   9月  10月   11月   12月";

}  // namespace

std::string OmenCaption(int index) {
  static constexpr std::string_view kCaptions[kOmenPageCount] = {
      "打喷嚏占卜吉凶", "面热测吉凶", "心惊测吉凶", "犬吠测吉凶",
      "眼跳测吉凶",     "耳热测吉凶", "耳鸣测吉凶"};
  if (index < 0 || index >= kOmenPageCount) return {};
  return Gbk(kCaptions[index]);
}

std::vector<std::string> OmenPageLines(int index) {
  std::vector<std::string> lines;
  for (std::string_view text : OmenPageTexts(index)) {
    if (!lines.empty()) lines.emplace_back();
    lines.push_back(Gbk(text));
  }
  return lines;
}

std::vector<std::string> OmenNoteLines() {
  return {Gbk("说明："), Gbk("   子时为23点-1点 丑时为1点-3点 寅时为3点-5点 卯时为5点-7点"),
          Gbk("   辰时为7点-9点 巳时为9点-11点 午时11点-13点 未时13点-15点"),
          Gbk("   申时15点-17点 酉时17点-19点 戌时19点-21点 亥时为21点-23点")};
}

std::vector<std::string> BirthChartLines() {
  const std::string header = Gbk(kChartHeader);
  // Each month heading ("1月" .. "12月") after the age heading, by byte column:
  // an entry, two bytes wide, stands in its middle (one byte in from the start
  // of a heading of three or four bytes).
  std::vector<size_t> columns;
  for (size_t at = header.find(' '); at < header.size();) {
    at = header.find_first_not_of(' ', at);
    if (at == std::string::npos) break;
    const size_t end = std::min(header.find(' ', at), header.size());
    columns.push_back(at + (end - at - 1) / 2);
    at = end;
  }
  std::vector<std::string> lines{header};
  for (const BirthChartRow& row : BirthChartRows()) {
    std::string line = std::to_string(row.age);
    const std::string entries = Gbk(row.months);
    for (size_t m = 0; m < columns.size() && 2 * m + 1 < entries.size(); ++m) {
      if (line.size() < columns[m]) line.append(columns[m] - line.size(), ' ');
      line += entries.substr(2 * m, 2);
    }
    lines.push_back(line);
  }
  return lines;
}

std::string BirthChartNote() {
  return Gbk(
      "说明：此表年龄为母亲虚岁年龄，月份指怀孕月份，以农历为准。遇闰月，上半月以上个月份计算，"
      "下半月以下个月份计算。");
}

std::vector<std::string> AlmanacGlossaryLines() {
  std::vector<std::string> lines;
  for (std::string_view text : AlmanacGlossary()) lines.push_back(Gbk(text));
  return lines;
}

}  // namespace zorvan
