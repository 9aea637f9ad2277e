#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestConfig.h"
#include "commands/Command.h"
#include "core/golden.h"
#include "reports/InfoPages.h"
#include "text/Gbk.h"

namespace zorvan {
namespace {

struct CliRun {
  int code;
  std::string out, err;
};

CliRun RunCommand(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int code = cli::RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

TEST(DivinationCli, NumberCommandsPrintFourLines) {
  const CliRun qq = RunCommand({"qq", "81"});
  EXPECT_EQ(qq.code, 0);
  EXPECT_TRUE(qq.out.starts_with("qq号码是：81\n状态：")) << qq.out;
  EXPECT_NE(qq.out.find("\n吉凶：吉\n具体表现："), std::string::npos) << qq.out;
  EXPECT_EQ(std::count(qq.out.begin(), qq.out.end(), '\n'), 4);

  const CliRun other = RunCommand({"number", "0080"});
  EXPECT_TRUE(other.out.starts_with("输入号码是：0080\n状态：")) << other.out;
  EXPECT_EQ(RunCommand({"number", "80"}).out.substr(RunCommand({"number", "80"}).out.find('\n')),
            other.out.substr(other.out.find('\n')));

  const CliRun bad = RunCommand({"qq", "12a"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_EQ(bad.err, "zorvan-cli qq: QQ号码 12a 不是有效的数字，请重新输入。\n");
  const CliRun shortPhone = RunCommand({"phone", "1391234"});
  EXPECT_EQ(shortPhone.code, 2);
  EXPECT_EQ(shortPhone.out, "");
  EXPECT_TRUE(shortPhone.err.starts_with(
      "zorvan-cli phone: NUMBER 的值“1391234”不可用：手机号码应为 11 位数字"))
      << shortPhone.err;
  // Written as people write it.
  const CliRun spaced = RunCommand({"phone", "139 1234-5678"});
  EXPECT_EQ(spaced.code, 0) << spaced.err;
  EXPECT_TRUE(spaced.out.starts_with("手机号码是：13912345678\n")) << spaced.out;
}

TEST(DivinationCli, NicknamePrintsTheLetterFormAndTheTrait) {
  EXPECT_EQ(RunCommand({"nickname", "小王"}).out, "XW\n你的性格：比较糊涂，容易感情用事\n");
  EXPECT_EQ(RunCommand({"nickname", "王。"}).out, "W?\n你的性格：\n");
  const CliRun empty = RunCommand({"nickname", " "});
  EXPECT_EQ(empty.code, 2);
  EXPECT_EQ(empty.err, "请输入你的网名！\n");
}

TEST(DivinationCli, OmenPageAndChartAsShown) {
  EXPECT_EQ(RunCommand({"omen", "4"}).out, testing::TestDataFile("divination/omen-4.txt"));
  EXPECT_EQ(RunCommand({"chart"}).out, testing::TestDataFile("divination/chart.txt"));
  EXPECT_EQ(RunCommand({"omen", "7"}).code, 2);
}

TEST(InfoPages, OmenPagesKeepTheirLines) {
  const std::vector<std::string> page4 = OmenPageLines(4);
  ASSERT_EQ(page4.size(), 11u);  // six lines, an empty line between two
  EXPECT_EQ(GbkToUtf8(page4[0]), "子时：左有贵人，右有饮食。午时：左主饮食，右有凶事。");
  EXPECT_EQ(page4[1], "");
  EXPECT_EQ(GbkToUtf8(OmenCaption(4)), "眼跳测吉凶");
  EXPECT_EQ(OmenPageLines(0).size(), 23u);
  EXPECT_EQ(GbkToUtf8(OmenPageLines(0)[6]), "早上 7点-早上9点 有人请食饭、大喜之事将发生。");
  EXPECT_EQ(GbkToUtf8(OmenPageLines(5)[10]),
            "已时：主有财物，之事不利。亥时：主有官非，词讼之事。");
  EXPECT_TRUE(OmenPageLines(7).empty());
  EXPECT_EQ(OmenNoteLines().size(), 4u);
}

// Each entry stands in the middle of its month heading: one column in from the
// start of "1月" .. "9月" (three columns) and of "10月" .. "12月" (four).
TEST(InfoPages, ChartEntriesStandUnderTheMiddleOfTheirMonths) {
  const std::vector<std::string> lines = BirthChartLines();
  ASSERT_EQ(lines.size(), 29u);
  const std::string& header = lines[0];
  std::vector<size_t> middles;
  for (size_t at = header.find(' ');
       (at = header.find_first_not_of(' ', at)) != std::string::npos;) {
    const size_t end = std::min(header.find(' ', at), header.size());
    EXPECT_EQ(header.substr(end - 2, 2), Gbk("月"));
    middles.push_back(at + 1);
    at = end;
  }
  ASSERT_EQ(middles.size(), 12u);
  for (size_t row = 1; row < lines.size(); ++row) {
    for (size_t m = 0; m < middles.size(); ++m) {
      const std::string entry = lines[row].substr(middles[m], 2);
      EXPECT_TRUE(entry == Gbk("男") || entry == Gbk("女")) << row << " " << m;
    }
  }
  EXPECT_TRUE(lines[1].starts_with("18"));
  EXPECT_TRUE(lines[28].starts_with("45"));
}

}  // namespace
}  // namespace zorvan
