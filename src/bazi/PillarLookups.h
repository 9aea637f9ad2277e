#pragma once

#include <string>
#include <string_view>

namespace zorvan {

// Traditional attributes of stems, branches and pillars from Tgcode.dll, the
// element count of the eight characters and the bone-weight reading from
// dream.dll. Texts in and out are GBK; a missing row reads as "".

// The element of a stem or branch (hzwh); "" when unknown.
std::string CharacterElement(std::string_view character);
// The ten-gods word of the day stem followed by another stem (Shishen).
std::string TenGodOf(std::string_view dayStemAndStem);
// The nayin of a two-character pillar (jiazi); an exact match.
std::string NaYinOf(std::string_view pillar);
// The seasonal use-god text of an element in a season 春 夏 秋 冬 (sjrs).
std::string SeasonalUseGodText(std::string_view element, std::string_view season);
// The climate-adjustment text of a day stem in a month branch (qtbj).
std::string ClimateUseGodText(std::string_view stem, std::string_view branch);

// Counts the elements of the element line (four pairs three blanks apart) and
// returns "金:占2个 25, 木:占..." ; sets FavourableElements().
std::string ElementCountText(std::string_view elementLine);
// The elements the last ElementCountText found missing, or else the rarest.
const std::string& FavourableElements();

// One line of the bone-weight reading (part 0 the weight, 1 the verse, 2 the
// reading) for a lunar year, month and day and an hour 0-23, all decimal texts;
// "" when the weight has no reading or for another part. A data-access error
// throws SilentAbort.
std::string BoneWeightText(std::string_view year, std::string_view month, std::string_view day,
                           std::string_view hour, int part);

// The two-digit reading key of a bone weight in 两: 4.2 and 4.25 give "42", 5
// gives "50".
std::string BoneWeightKey(double weight);

}  // namespace zorvan
