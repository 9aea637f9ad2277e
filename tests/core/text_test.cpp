#include "text/Text.h"

#include <gtest/gtest.h>

#include "core/conversion_message.h"
#include "text/DateText.h"
#include "text/Gbk.h"

namespace zorvan {
namespace {

TEST(Gbk, RoundTripsChineseAndCountsTwoBytesACharacter) {
  std::string gbk = Gbk("欧阳修");
  EXPECT_EQ(gbk.size(), 6u);
  EXPECT_EQ(GbkToUtf8(gbk), "欧阳修");
  EXPECT_EQ(Gbk("€"), "\x80");
}

TEST(Gbk, BrokenInputNeverFails) {
  // Half a character at the end, a stray lead byte before a quote, an emoji GBK lacks.
  EXPECT_EQ(GbkToUtf8(Gbk("张") + "\xD5"), "张\xEF\xBF\xBD");
  EXPECT_EQ(GbkToUtf8("\xD5'"), "\xEF\xBF\xBD'");
  EXPECT_EQ(Utf8ToGbk("a😀b"), "a?b");
  EXPECT_FALSE(IsWellFormedGbk(Gbk("张") + "\xD5"));
  EXPECT_TRUE(IsWellFormedGbk(Gbk("张三")));
}

TEST(Text, TrimRemovesBlanksAndControlCharactersOnly) {
  EXPECT_EQ(Trim(" \t\r\n" + Gbk("王 小") + "\x01 "), Gbk("王 小"));
  EXPECT_EQ(Trim("   "), "");
  EXPECT_EQ(Trim(Gbk("　王")), Gbk("　王"));  // the ideographic space is a character
}

TEST(Text, BytePositionsFollowGbk) {
  std::string name = Gbk("欧阳修");
  EXPECT_EQ(BytesAt(name, 3, 2), Gbk("阳"));
  EXPECT_EQ(BytesAt(name, 3, 4), Gbk("阳修"));
  EXPECT_EQ(BytesAt(name, 7, 2), "");
  EXPECT_EQ(BytesAt(name, 5, 10), Gbk("修"));
  EXPECT_EQ(BytePos("(", Gbk("王小明(85分)")), 7u);
  EXPECT_EQ(BytePos("|", "abc"), 0u);
}

TEST(Text, DecimalFormIsShortest) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {{86.5, "86.5"},
               {100, "100"},
               {12.5, "12.5"},
               {-1, "-1"},
               {0, "0"},
               {0.1 + 0.2, "0.3"},
               {1e20, "100000000000000000000"},
               {-0.5, "-0.5"}};
  for (const Case& c : cases) EXPECT_EQ(FormatDecimal(c.value), c.text) << c.value;
}

TEST(Text, IntegerConversion) {
  EXPECT_EQ(StrToInt(" 42 "), 42);
  EXPECT_EQ(StrToInt("-7"), -7);
  EXPECT_EQ(StrToInt("+8"), 8);
  struct Case {
    const char* text;
    const char* field;
    const char* message;
  } const cases[] = {
      {"", "出生年", "出生年没有填写，请填写数字。"},
      {"abc", "出生年", "出生年 abc 不是有效的数字，请重新输入。"},
      {" 9a ", "出生月", "出生月 9a 不是有效的数字，请重新输入。"},
      {"1.5", "", "“1.5”不是有效的数字。"},
      {"99999999999", "", "“99999999999”不是有效的数字。"},
      {"- 1", "", "“- 1”不是有效的数字。"},
      {"", "", "没有填写数字。"},
      {"一", "出生日", "出生日 一 不是有效的数字，请重新输入。"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testing::ConversionMessage([&c] { StrToInt(Gbk(c.text), Gbk(c.field)); }), c.message);
  }
  EXPECT_TRUE(IsDecimalInteger("70"));
  EXPECT_FALSE(IsDecimalInteger("7a"));
  EXPECT_FALSE(IsDecimalInteger(""));
}

TEST(Text, SqlQuotingDoublesQuotes) {
  EXPECT_EQ(QuotedSql("O'Neil"), "'O''Neil'");
  EXPECT_EQ(QuotedSql(""), "''");
}

TEST(DateText, ReadsAndWritesShortDates) {
  EXPECT_EQ(FormatShortDate({2023, 3, 5}), "2023-03-05");
  EXPECT_EQ(FormatLongDate({2023, 3, 5}), Gbk("2023年3月5日"));
  EXPECT_EQ(ParseShortDate(" 2023-3-5 "), (SolarDate{2023, 3, 5}));
  EXPECT_EQ(ParseShortDate("2024-02-29"), (SolarDate{2024, 2, 29}));
  struct Case {
    const char* text;
    const char* field;
    const char* message;
  } const cases[] = {
      {"2010-02-30", "出生日期", "出生日期 2010-02-30 不存在，请重新选择。"},
      {"2023-02-29", "", "日期 2023-02-29 不存在，请重新选择。"},
      {"2023-13-01", "", "日期 2023-13-01 不存在，请重新选择。"},
      {"2023/03/05", "", "日期 2023/03/05 不是有效的日期，请重新选择。"},
      {"abc", "出生日期", "出生日期 abc 不是有效的日期，请重新选择。"},
      {"2023-1", "", "日期 2023-1 不是有效的日期，请重新选择。"},
      {"198O-1-1", "出生日期", "出生日期 198O-1-1 不是有效的日期，请重新选择。"},
      {" ", "出生日期", "出生日期没有填写，请选择日期。"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testing::ConversionMessage([&c] { ParseShortDate(Gbk(c.text), Gbk(c.field)); }),
              c.message);
  }
}

// A value quoted in a message is cut after whole characters and never shows
// half of one, whatever bytes it was given.
TEST(Text, QuotedValuesKeepWholeCharacters) {
  struct Case {
    std::string gbk;
    const char* quoted;
  } const cases[] = {
      {Gbk("  王龘 "), "王龘"},
      {Gbk("李") + Gbk("王").substr(0, 1), "李"},  // half a character at the end
      {Gbk("一二三四五六七八九十一二三"), "一二三四五六七八九十一二…"},
      {Gbk("1234567890123456789012345"), "123456789012345678901234…"},
      {Gbk("a一二三四五六七八九十一二三"), "a一二三四五六七八九十一…"},
  };
  for (const Case& c : cases) {
    const std::string quoted = QuotedValue(c.gbk);
    EXPECT_TRUE(IsWellFormedGbk(quoted)) << c.quoted;
    EXPECT_EQ(GbkToUtf8(quoted), c.quoted);
  }
  EXPECT_EQ(FirstCharacterOutsideGbk("王龘"), "");
  EXPECT_EQ(FirstCharacterOutsideGbk("王𪚥李😀"), "𪚥");
  EXPECT_EQ(FirstCharacterOutsideGbk("abc"), "");
}

}  // namespace
}  // namespace zorvan
