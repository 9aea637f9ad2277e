/*
 * Counts GBK characters and checks surname, dream theme and character list input against their
 * limits, giving a GBK refusal message or "" through one shared test.
 */
#include "text/InputLimits.h"

#include "text/Gbk.h"

namespace zorvan {
namespace {

std::string Over(std::string_view gbk, size_t limit, std::string_view utf8Message) {
  // The limit itself is allowed: a four-character surname passes, a fifth character brings the
  // message.
  return GbkCharacterCount(gbk) > limit ? Utf8ToGbk(utf8Message) : std::string();
}

}  // namespace

size_t GbkCharacterCount(std::string_view gbk) {
  size_t count = 0;
  for (size_t i = 0; i < gbk.size(); ++i, ++count) {
    // A byte of 0x81 or above takes the next byte with it, so "王a" (three bytes) counts 2; such a
    // byte at the very end counts alone.
    if (static_cast<unsigned char>(gbk[i]) >= 0x81 && i + 1 < gbk.size()) ++i;
  }
  return count;
}

std::string SurnameTooLong(std::string_view gbk) {
  return Over(gbk, kSurnameLimit, "姓最多只能填四个字!");
}

std::string DreamThemeTooLong(std::string_view gbk) {
  return Over(gbk, kDreamThemeLimit, "做梦主题最多只能填二十个字!");
}

std::string CharacterListTooLong(std::string_view gbk) {
  return Over(gbk, kCharacterListLimit, "一次最多只能查一百个字!");
}

}  // namespace zorvan
