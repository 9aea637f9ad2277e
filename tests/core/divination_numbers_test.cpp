#include <gtest/gtest.h>

#include <string>

#include "core/conversion_message.h"
#include "core/fixture_db.h"
#include "data/ReferenceStore.h"
#include "reports/NumberReading.h"
#include "tables/NumberFortuneTable.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {
namespace {

TEST(PhoneKey, Reduction) {
  struct Case {
    const char* number;
    const char* key;
  } const cases[] = {
      {"13912345678", "78"},  // 5678 modulo 80
      {"13912340080", "0"},  {"13912340160", "0"},
      {"13912340000", "0"},  {"139123456", "56"},  // nine digits: the 8th and 9th
      {"13912340079", "79"}, {"  13912340081 ", "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(PhoneKey(c.number), c.key) << c.number;
}

TEST(PhoneKey, TextThatDoesNotReduceIsAConversionError) {
  struct Case {
    const char* number;
    const char* message;
  } const cases[] = {
      {"1391234", "手机号码应为 11 位数字。"},
      {"", "手机号码应为 11 位数字。"},
      {"1391234ab12", "手机号码应为 11 位数字。"},
      {"1391234-123", "手机号码应为 11 位数字。"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(testing::ConversionMessage([&c] { PhoneKey(c.number); }), c.message) << c.number;
  }
}

// Numbers as people write them: blanks and the dashes between digits dropped,
// a leading minus sign kept (it is the number's sign).
TEST(WrittenNumber, DropsBlanksAndDashesBetweenDigits) {
  struct Case {
    const char* typed;
    const char* read;
  } const cases[] = {
      {"139 1234 5678", "13912345678"},
      {"139-1234-5678", "13912345678"},
      {" 139　1234\t5678 ", "13912345678"},
      {"-81", "-81"},
      {"12a", "12a"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GbkToUtf8(WrittenNumber(Gbk(c.typed))), c.read) << c.typed;
  EXPECT_EQ(PhoneKey(WrittenNumber("139 1234 5678")), "78");
}

class PhoneReadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.Exec("CREATE TABLE shouji (num TEXT, title TEXT, jx TEXT, content TEXT)");
    db_.Exec(
        "INSERT INTO shouji VALUES ('78', ' 稳步向前 ', '吉', ' 细水长流之象。 '), "
        "('0', '周而复始', '凶', '起落之数。')");
    SetProgramDirectory(db_.Dir().string() + "/");
  }
  testing::FixtureDb db_{"phone", "dream.dll"};
};

TEST_F(PhoneReadingTest, RowOfTheKeyTrimmed) {
  const NumberReading reading = ReadPhoneNumber(" 13912345678 ");
  EXPECT_TRUE(reading.message.empty());
  const std::string first = Gbk("手机号码是：");
  EXPECT_EQ(GbkToUtf8(NumberReadingLine(0, reading, first)), "手机号码是：13912345678");
  EXPECT_EQ(GbkToUtf8(NumberReadingLine(1, reading, first)), "状态：稳步向前");
  EXPECT_EQ(GbkToUtf8(NumberReadingLine(2, reading, first)), "吉凶：吉");
  EXPECT_EQ(GbkToUtf8(NumberReadingLine(3, reading, first)), "具体表现：细水长流之象。");
  EXPECT_EQ(GbkToUtf8(ReadPhoneNumber("13912340000").title), "周而复始");
}

TEST_F(PhoneReadingTest, KeyWithoutRowGivesEmptyValues) {
  const NumberReading reading = ReadPhoneNumber("13912340001");
  EXPECT_EQ(reading.number, "13912340001");
  EXPECT_EQ(reading.title + reading.fortune + reading.content, "");
}

TEST_F(PhoneReadingTest, EmptyFieldAndMissingDatabase) {
  EXPECT_EQ(GbkToUtf8(ReadPhoneNumber(" ").message), "请输入11位手机号码！");
  SetProgramDirectory("/nonexistent/");
  try {
    ReadPhoneNumber("13912345678");
    ADD_FAILURE() << "read a missing database";
  } catch (const DamagedDatabase& e) {
    EXPECT_EQ(GbkToUtf8(e.what()),
              "参考数据库 dream.dll 缺失（程序目录 /nonexistent/ 中没有这个文件），请重新安装 "
              "Zorvan。");
  }
}

TEST(NumberFortuneReading, ReducesModulo81AndSplitsAtBars) {
  auto entry = [](int k) { return NumberFortuneEntries()[static_cast<size_t>(k)]; };
  struct Case {
    const char* number;
    int entry;
  } const cases[] = {
      {"81", 0}, {"162", 0}, {"80", 80}, {"999999999999999999", 0}, {"0081", 0}, {"000080", 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const NumberReading reading = ReadNumberFortune(c.number, Gbk("空"));
    EXPECT_EQ(reading.number, c.number);  // as typed, leading zeros kept
    EXPECT_EQ(GbkToUtf8(reading.title), entry(c.entry).verse);
    EXPECT_EQ(GbkToUtf8(reading.fortune), entry(c.entry).fortune);
    EXPECT_FALSE(reading.content.empty());
    EXPECT_EQ(reading.content.find('|'), std::string::npos);
  }
}

TEST(NumberFortuneReading, MessagesApologyAndConversionError) {
  EXPECT_EQ(GbkToUtf8(ReadNumberFortune("", Gbk("请输入你的QQ号码！")).message),
            "请输入你的QQ号码！");
  const NumberReading negative = ReadNumberFortune("-5", Gbk("x"));
  EXPECT_EQ(negative.title, "");
  EXPECT_EQ(negative.fortune, "");
  EXPECT_EQ(GbkToUtf8(negative.content), "对不起,此号不在分解之类。");
  EXPECT_THROW(ReadNumberFortune("99999999999999999999", Gbk("x")), ConversionError);
  EXPECT_EQ(testing::ConversionMessage([] { ReadNumber(NumberTool::Qq, "12a"); }),
            "QQ号码 12a 不是有效的数字，请重新输入。");
  // Written with blanks and dashes, the number reads as its digits.
  EXPECT_EQ(ReadNumber(NumberTool::Any, "1-62 0").number, "1620");
  EXPECT_EQ(ReadNumber(NumberTool::Any, "1-62 0").title, ReadNumber(NumberTool::Any, "1620").title);
}

// Each tool's own message for an empty field and caption of the number line,
// shared by its window and its terminal command.
TEST(NumberTools, EmptyMessagesAndCaptions) {
  struct Case {
    NumberTool tool;
    const char* message;
    const char* caption;
  } const cases[] = {
      {NumberTool::Phone, "请输入11位手机号码！", "手机号码是："},
      {NumberTool::Qq, "请输入你的QQ号码！", "qq号码是："},
      {NumberTool::Any, "请输入你的号码！", "输入号码是："},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(GbkToUtf8(ReadNumber(c.tool, "  ").message), c.message);
    EXPECT_EQ(GbkToUtf8(NumberFirstCaption(c.tool)), c.caption);
  }
  const NumberReading qq = ReadNumber(NumberTool::Qq, "81");
  EXPECT_EQ(qq.number, "81");
  EXPECT_EQ(qq.title, ReadNumberFortune("81", Gbk("x")).title);
}

}  // namespace
}  // namespace zorvan
