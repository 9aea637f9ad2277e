#include <gtest/gtest.h>

#include <string>

#include "reports/Nickname.h"
#include "tables/PinyinTable.h"
#include "text/Gbk.h"

namespace zorvan {
namespace {

struct NicknameCase {
  const char* name;
  const char* nickname;  // UTF-8
  const char* form;      // letter form
  const char* trait;     // UTF-8, "" for none
};

const NicknameCase kNicknameCases[] = {
    {"ends in wang", "小王", "XW", "比较糊涂，容易感情用事"},
    {"latin small", "abc", "ABC", "可爱，较明显的自恋"},
    {"latin capital", "ABC", "ABC", "可爱，较明显的自恋"},
    {"digit one reads A", "王1", "W1", "好奇心强，专一"},
    {"digit zero reads J", "王0", "W0", "煽情高手"},
    {"ascii marks dropped", "王!!", "W", "比较糊涂，容易感情用事"},
    {"fo has no syllable", "佛", "?", ""},
    {"ideographic full stop", "王。", "W?", ""},
    {"full-width comma dropped", "王，", "W", "比较糊涂，容易感情用事"},
    {"only marks", "!!!", "", ""},
    {"full-width nine", "王９", "W9", "有点懒惰"},
    {"full-width small letter stays small", "ｂ", "b", "老实，沉默"},
    {"greek theta", "θ", "TH", "自立，自强，可依靠"},
    {"greek capital psi", "Ψ", "PS", "心胸宽大，有深藏不露的自恋"},
    {"a alone", "阿", "A", "好奇心强，专一"},
    {"only the last letter", "王阿", "WA", "好奇心强，专一"},
    {"circled ten", "①⑩", "110", "煽情高手"},
    {"nv", "女", "N", "不贪图安逸，能想到别人想不到的东西"},
    {"common reading of chang", "长", "C", "可爱，较明显的自恋"},
};

TEST(Nickname, LetterFormAndTrait) {
  for (const NicknameCase& c : kNicknameCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(NicknameLetterForm(Gbk(c.nickname)), c.form);
    EXPECT_EQ(GbkToUtf8(NicknameTrait(Gbk(c.nickname))), c.trait);
  }
}

TEST(Nickname, ReadingLinesAndMessages) {
  NicknameReading empty = ReadNickname("  ");
  EXPECT_EQ(GbkToUtf8(empty.message), "请输入你的网名！");
  EXPECT_TRUE(empty.nameLine.empty());

  NicknameReading named = ReadNickname(Gbk(" 小王 "));
  EXPECT_TRUE(named.message.empty());
  EXPECT_EQ(GbkToUtf8(named.nameLine), "你的网名：小王");
  EXPECT_EQ(GbkToUtf8(named.traitLine), "你的性格：比较糊涂，容易感情用事");

  EXPECT_EQ(GbkToUtf8(ReadNickname(Gbk("佛")).traitLine), "你的性格：");
}

TEST(Nickname, ByteLevelEdges) {
  // A lead byte at the end or before a byte below 0x40 stands alone and is dropped.
  EXPECT_EQ(NicknameLetterForm(std::string("A\xCD", 2)), "A");
  EXPECT_EQ(NicknameLetterForm(std::string("\xCD"
                                           "1",
                                           2)),
            "1");
  // Number row below 0xA1 and unassigned codes of the Greek row.
  EXPECT_EQ(NicknameLetterForm(std::string("\xA2\x50", 2)), "?");
  EXPECT_EQ(NicknameLetterForm(std::string("\xA2\xAB", 2)), "");
  EXPECT_EQ(NicknameLetterForm(std::string("\xA6\xB9", 2)), "?");
  // The form is cut at 255 characters.
  std::string many;
  for (int i = 0; i < 200; ++i) many += "\xA2\xAA";  // ⅹ gives "10"
  EXPECT_EQ(NicknameLetterForm(many).size(), 255u);
}

TEST(PinyinTable, SyllableList) {
  EXPECT_EQ(kPinyinSyllables[0], "a");
  EXPECT_EQ(kPinyinSyllables[392], "zuo");
  EXPECT_EQ(kPinyinSyllables[393], "");
  EXPECT_EQ(kPinyinSyllables[394], "ei");
  EXPECT_EQ(kPinyinSyllables[404], "nv");
  for (size_t i = 1; i < 393; ++i) EXPECT_LT(kPinyinSyllables[i - 1], kPinyinSyllables[i]);
}

TEST(PinyinTable, GridCoverage) {
  int mainBlock = 0;
  int symbolRows = 0;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      const bool has =
          !PinyinOf(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail)).empty();
      if (lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && has) ++mainBlock;
      if (((lead >= 0xA1 && lead <= 0xA9) || lead == 0xFE) && has) ++symbolRows;
    }
  }
  EXPECT_EQ(mainBlock, 6768 - 8);
  EXPECT_EQ(symbolRows, 0);
  for (const char* none : {"佛", "给", "髟"}) {
    const std::string gbk = Gbk(none);
    EXPECT_EQ(PinyinOf(static_cast<unsigned char>(gbk[0]), static_cast<unsigned char>(gbk[1])), "")
        << none;
  }
  for (int trail = 0xFA; trail <= 0xFE; ++trail) {
    EXPECT_EQ(PinyinOf(0xD7, static_cast<unsigned char>(trail)), "");
  }
  struct Known {
    const char* character;
    const char* syllable;
  };
  for (const Known& k : {Known{"啊", "a"}, Known{"阿", "a"}, Known{"王", "wang"},
                         Known{"张", "zhang"}, Known{"女", "nv"}, Known{"长", "chang"}}) {
    const std::string gbk = Gbk(k.character);
    EXPECT_EQ(PinyinOf(static_cast<unsigned char>(gbk[0]), static_cast<unsigned char>(gbk[1])),
              k.syllable)
        << k.character;
  }
}

}  // namespace
}  // namespace zorvan
