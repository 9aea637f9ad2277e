#include "reports/Nickname.h"

#include <array>
#include <exception>

#include "tables/PinyinTable.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {

namespace {

constexpr size_t kMaxLetterForm = 255;

// Traits by letter a to z (UTF-8).
constexpr std::array<std::string_view, 26> kTraits = {
    "好奇心强，专一",                                              // a
    "老实，沉默",                                                  // b
    "可爱，较明显的自恋",                                          // c
    "温柔，乖巧",                                                  // d
    "会拍马屁，攀关系",                                            // e
    "有抱负，志气高",                                              // f
    "大丈夫主义者",                                                // g
    "自立，自强，可依靠",                                          // h
    "有点懒惰",                                                    // i
    "煽情高手",                                                    // j
    "古怪，求新",                                                  // k
    "圆滑",                                                        // l
    "反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱",  // m
    "不贪图安逸，能想到别人想不到的东西",                          // n
    "勤劳肯干，活跃",                                              // o
    "认为朋友和恋人是最重要的，是他们的特点",                      // p
    "超级赶时髦者，无敌扫旧派",                                    // q
    "固执，略有才气",                                              // r
    "心胸宽大，有深藏不露的自恋",                                  // s
    "热爱青春，喜欢活力",                                          // t
    "不耻下问",                                                    // u
    "好静，有点表里不一",                                          // v
    "比较糊涂，容易感情用事",                                      // w
    "有恒心，害怕做重复的事情，哪怕是别人重复他做过的事",          // x
    "乐天派呀！非同一般的乐天",                                    // y
    "老实，想问题容易兜圈子",                                      // z
};

bool IsAsciiAlnum(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

char Upper(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : static_cast<char>(c);
}

// The numbered symbols of row 0xA2: circled, bracketed and Roman numbers.
std::string NumberRowText(unsigned char trail) {
  struct Run {
    unsigned char first, last;
  };
  static constexpr Run kRuns[] = {{0xA1, 0xAA}, {0xB1, 0xC4}, {0xC5, 0xD8},
                                  {0xD9, 0xE2}, {0xE5, 0xEE}, {0xF1, 0xFC}};
  for (const Run& run : kRuns) {
    if (trail >= run.first && trail <= run.last) return std::to_string(trail - run.first + 1);
  }
  return {};
}

// The Greek row 0xA6: capitals from 0xA1, small letters from 0xC1, 24 each.
std::string_view GreekLetters(unsigned char trail) {
  static constexpr std::array<std::string_view, 24> kLetters = {
      "A", "B", "G", "D", "E", "Z", "E", "TH", "I",  "K",  "L",  "M",
      "N", "X", "O", "P", "R", "S", "T", "U",  "PH", "KH", "PS", "O"};
  if (trail >= 0xA1 && trail <= 0xB8) return kLetters[trail - 0xA1];
  if (trail >= 0xC1 && trail <= 0xD8) return kLetters[trail - 0xC1];
  return "?";
}

}  // namespace

std::string NicknameLetterForm(std::string_view gbk) {
  std::string form;
  size_t i = 0;
  while (i < gbk.size()) {
    const auto c = static_cast<unsigned char>(gbk[i]);
    const bool single =
        c < 0x81 || i + 1 >= gbk.size() || static_cast<unsigned char>(gbk[i + 1]) < 0x40;
    if (single) {
      if (IsAsciiAlnum(c)) form += Upper(c);
      ++i;
      continue;
    }
    const auto t = static_cast<unsigned char>(gbk[i + 1]);
    i += 2;
    if (c == 0xA2) {
      form += t >= 0xA1 ? NumberRowText(t) : std::string("?");
    } else if (c == 0xA3) {
      // Full-width ASCII: the letter or digit as it is, a small letter stays small.
      if (t >= 0x80 && IsAsciiAlnum(static_cast<unsigned char>(t - 0x80))) {
        form += static_cast<char>(t - 0x80);
      }
    } else if (c == 0xA6) {
      form += GreekLetters(t);
    } else {
      const std::string_view syllable = PinyinOf(c, t);
      form += syllable.empty() ? '?' : Upper(static_cast<unsigned char>(syllable[0]));
    }
  }
  if (form.size() > kMaxLetterForm) form.resize(kMaxLetterForm);
  return form;
}

std::string NicknameTrait(std::string_view gbk) {
  const std::string form = NicknameLetterForm(gbk);
  if (form.empty()) return {};
  auto last = static_cast<unsigned char>(form.back());
  if (last >= '1' && last <= '9') last = static_cast<unsigned char>('A' + (last - '1'));
  if (last == '0') last = 'J';
  if (last >= 'A' && last <= 'Z') last = static_cast<unsigned char>(last + 32);
  if (last < 'a' || last > 'z') return {};
  return Trim(Gbk(kTraits[last - 'a']));
}

NicknameReading ReadNickname(std::string_view fieldText) {
  NicknameReading reading;
  const std::string nickname = Trim(fieldText);
  if (nickname.empty()) {
    reading.message = Gbk("请输入你的网名！");
    return reading;
  }
  reading.nameLine = Gbk("你的网名：") + nickname;
  try {
    reading.traitLine = Gbk("你的性格：") + Trim(NicknameTrait(nickname));
  } catch (const std::exception&) {
    reading.traitLine = Gbk("请重新输入网名，请不要输入特殊字符！");
  }
  return reading;
}

}  // namespace zorvan
