/*
 * Builds the GBK text of a bazi report for one surname and birth time. BuildBaziReport first
 * checks the trimmed inputs in a fixed order and returns the first complaint as a Message result.
 * It then reads and converts the birth date and hour, and only after that checks the reference
 * databases and calls WriteReport. WriteReport appends every section to result.lines, reading the
 * four pillars that ComputeFourPillars leaves in the shared state returned by SharedFourPillars,
 * so those two calls must keep their order. Conversion errors, silent aborts and damaged databases
 * each become their own outcome.
 */
#include "bazi/BaziReport.h"

#include "bazi/PillarLookups.h"
#include "bazi/Pillars.h"
#include "calendar/BirthDate.h"
#include "calendar/CalendarAnnotations.h"
#include "calendar/LunarCalendar.h"
#include "data/DatabaseCheck.h"
#include "data/ReferenceStore.h"
#include "text/DateText.h"
#include "text/Gbk.h"
#include "text/InputLimits.h"
#include "text/Text.h"

namespace zorvan {

const char* const kBaziReportCaption = "您的八字分析结果...";

namespace {

const std::string kGap = "   ";          // between the columns of every table line
const std::string kIndent = "      ";    // under a six-byte label
const std::string kWideIndent(13, ' ');  // under a label and the extra first column

// The message is given as UTF-8 and stored converted to GBK, the encoding of every report line.
BaziReportResult Message(const char* utf8) {
  BaziReportResult result;
  result.outcome = BaziReportResult::Outcome::Message;
  result.message = Gbk(utf8);
  return result;
}

// The stem-branch pair of lunar year n.
std::string YearGanzhi(int n) { return BytesAt(Trim(GanzhiYearText(n)), 1, 4); }

// "07岁", "23岁".
std::string AgeLabel(int age) {
  // Ages under ten get a leading zero, so 7 gives "07岁" and 23 gives "23岁".
  return Concat(age < 10 ? "0" : "", std::to_string(age), Gbk("岁"));
}

// The k-th stem (1-based) of a hidden-stems text, or "".
std::string HiddenStem(const std::string& hidden, size_t k) {
  // Each stem takes two bytes, so stem k starts at byte 2k-1; for example k = 2 gives bytes 3 and
  // 4.
  return BytesAt(hidden, 2 * k - 1, 2);
}

// Row i of a table of ten columns by age: the first s rows carry an extra first
// column, cell(i), behind `label` (six bytes) on row 0 and six blanks below it;
// every row then has cell(s + i + 10k) for k = 0..8, three blanks apart.
template <class Cell>
void AddTableRow(int i, int s, const std::string& label, Cell cell,
                 std::vector<std::string>& lines) {
  std::string line;
  // With s = 3, row 0 is label + cell(0), then cell(3), cell(13) … cell(83); row 5 is thirteen
  // blanks, then cell(8), cell(18) … cell(88).
  if (i < s) {
    line = (i == 0 ? label : kIndent) + cell(i);
    for (int k = 0; k < 9; ++k) line += kGap + cell(s + i + 10 * k);
  } else {
    line = kWideIndent;
    for (int k = 0; k < 9; ++k) line += (k == 0 ? "" : kGap) + cell(s + i + 10 * k);
  }
  lines.push_back(line);
}

struct BirthData : BirthDate {
  int hour = 0;
  std::string hourText;  // H as entered, trimmed
};

void WriteReport(const std::string& surname, const BirthData& b, const std::string& minute,
                 const std::string& sex, const SolarDate& today, BaziReportResult& result) {
  std::vector<std::string>& lines = result.lines;
  const std::string separator = Gbk(kBaziSeparator);
  const std::string yearText = Trim(GanzhiYearText(b.lunar.year));

  lines.push_back(Gbk("姓氏：") + surname);
  // The age is today's solar year minus the birth year, with no check of month or day.
  lines.push_back(Gbk("年龄：") + std::to_string(today.year - b.solar.year) + Gbk("岁"));
  const std::string dateText = FormatShortDate(b.solar);
  // The year, month and day are cut from the short date text as the byte runs 1–4, 6–7 and 9–10.
  lines.push_back(Gbk("您出生公历：") + BytesAt(dateText, 1, 4) + Gbk("年") +
                  BytesAt(dateText, 6, 2) + Gbk("月") + BytesAt(dateText, 9, 2) + Gbk("日") +
                  b.hourText + Gbk("点") + minute + Gbk("分"));
  lines.push_back(Gbk("农历：") + GanzhiYearText(b.lunar.year) +
                  LunarMonthText(b.lunar.month, b.lunar.isLeap) + LunarDayText(b.lunar.day));
  lines.push_back(Gbk("属相：") + BytesAt(yearText, 6, 2));
  lines.push_back(Gbk("星座：") + ZodiacSignOf(b.solar));
  lines.push_back(separator);

  const int y = StrToInt(b.year);
  const int m = StrToInt(b.month);
  const int d = StrToInt(b.day);
  // A false result only adds a date message; the report still goes on with whatever the shared
  // pillars hold.
  if (!ComputeFourPillars(y, m, d, b.hour, sex)) {
    result.dateMessages.push_back(Gbk(kFourPillarsDateMessage));
  }
  const FourPillars& f = SharedFourPillars();
  const std::string ys = f.yearPillar.StemText(), yb = f.yearPillar.BranchText();
  const std::string ms = f.monthPillar.StemText(), mb = f.monthPillar.BranchText();
  const std::string ds = f.dayPillar.StemText(), db = f.dayPillar.BranchText();
  const std::string hs = f.hourPillar.StemText(), hb = f.hourPillar.BranchText();

  // The nayin is looked up by the two-character pillar, without the blank
  // conceptionText carries.
  const std::string conception = Trim(f.conceptionText);
  lines.push_back(Gbk("胎元：") + conception + "(" + NaYinOf(conception) + ")");
  lines.push_back(Gbk("起运：") + f.luckStartText + Gbk("岁"));
  lines.push_back(Gbk("十神：") + TenGodOf(ds + ys) + kGap + TenGodOf(ds + ms) + kGap +
                  Gbk("日元") + kGap + TenGodOf(ds + hs));
  lines.push_back(Gbk("八字：") + ys + yb + kGap + ms + mb + kGap + ds + db + kGap + hs + hb);

  // The day's hidden stems by the day pillar's own branch.
  const std::string dayHidden = HiddenStemsOf(f.dayPillar.branch);
  const std::string hidden[4] = {f.yearHidden, f.monthHidden, dayHidden, f.hourHidden};
  std::string first = Gbk("遁藏：");
  for (int p = 0; p < 4; ++p) {
    const std::string s = HiddenStem(hidden[p], 1);
    first += (p == 0 ? "" : " ") + s + TenGodOf(ds + s);
  }
  lines.push_back(first);
  for (size_t k = 2; k <= 3; ++k) {
    std::string line = kIndent;
    for (const std::string& h : hidden) {
      const std::string s = HiddenStem(h, k);
      // Seven blanks fill the place of a missing second or third stem, so the later pillars'
      // columns do not shift left.
      line += s.empty() ? std::string(7, ' ') : s + TenGodOf(ds + s) + " ";
    }
    lines.push_back(line);
  }

  const std::string elementLine = CharacterElement(ys) + CharacterElement(yb) + kGap +
                                  CharacterElement(ms) + CharacterElement(mb) + kGap +
                                  CharacterElement(ds) + CharacterElement(db) + kGap +
                                  CharacterElement(hs) + CharacterElement(hb);
  lines.push_back(Gbk("五行：") + elementLine);
  lines.push_back(Gbk("纳音：") + NaYinOf(ys + yb) + " " + NaYinOf(ms + mb) + " " +
                  NaYinOf(ds + db) + " " + NaYinOf(hs + hb));
  lines.push_back(f.nayinLine);
  lines.push_back(f.tenGodLine);
  lines.push_back(Gbk("大运：") + f.luckLine);
  const int a = f.luckStartAge;
  // A luck start of 1 has no "1-(a-1)" span, so its row of ages is written out in full.
  if (a == 1) {
    lines.push_back(
        Gbk("      0-1岁   1岁   11岁   21岁   31岁   41岁   51岁   61岁   71岁   81岁"));
  } else {
    // For a = 4 this gives "1-3岁", then 4岁, 14岁 … 84岁.
    std::string ages = kIndent + "1-" + std::to_string(a - 1) + Gbk("岁");
    for (int k = 0; k < 9; ++k) ages += kGap + std::to_string(a + 10 * k) + Gbk("岁");
    lines.push_back(ages);
  }
  std::string starts = Gbk("始于：") + b.year;
  // The years the luck periods begin are the birth year plus a plus 10k; for example y = 1990 and
  // a = 4 give 1994, 2004 … 2074.
  for (int k = 0; k < 9; ++k) starts += kGap + std::to_string(y + a + 10 * k);
  lines.push_back(starts);
  lines.push_back("");

  const int ly = b.lunar.year;
  // Cell n is the stem-branch pair of the lunar year n years after the lunar birth year.
  const auto yearCell = [ly](int n) { return YearGanzhi(ly + n); };
  for (int i = 0; i < 10; ++i) AddTableRow(i, a, Gbk("流年："), yearCell, lines);
  lines.push_back("");

  // The minor luck steps the hour pillar n places, forward or backward as f.forward says.
  const auto minorLuck = [&f](int n) { return f.hourPillar.Stepped(f.forward ? n : -n).Text(); };
  for (int i = 0; i < 10; ++i) {
    AddTableRow(i, a, Gbk("小运："), minorLuck, lines);
    // Each minor-luck row is followed by an age row in the same layout, so every pillar sits above
    // the age it belongs to.
    AddTableRow(i, a, kIndent, AgeLabel, lines);
  }

  lines.push_back(separator);
  const std::string e = CharacterElement(ds);
  static const char* const kSeasons[4][2] = {
      {"生于春季，", "春"}, {"生于夏季，", "夏"}, {"生于秋季，", "秋"}, {"生于冬季，", "冬"}};
  // The season follows the month pillar, as the climate line below does: 寅卯辰
  // spring, 巳午未 summer, 申酉戌 autumn, 亥子丑 winter.
  const auto& season = kSeasons[(f.monthPillar.branch + 10) % 12 / 3];
  lines.push_back(Gbk("四季用神：日主天干") + e + Gbk(season[0]) +
                  SeasonalUseGodText(e, Gbk(season[1])) + Gbk("。"));
  lines.push_back(Gbk("穷通宝鉴调候用神：") + ds + e + Gbk("生于") + mb + Gbk("月，") +
                  ClimateUseGodText(ds, mb));
  // The count is taken from the element line built above, so it reflects the eight characters
  // shown there.
  lines.push_back(Gbk("八字五行个数：") + ElementCountText(elementLine));
  lines.push_back(Gbk("喜用神：") + FavourableElements() + Gbk("，建议你名字五行带：") +
                  FavourableElements() + Gbk("最佳。"));

  lines.push_back(separator);
  lines.push_back(Gbk("袁天罡称骨算命："));
  // The bone-weight text is produced in three parts, each from the same lunar date and hour.
  for (int part = 0; part < 3; ++part) {
    lines.push_back(BoneWeightText(std::to_string(b.lunar.year), std::to_string(b.lunar.month),
                                   std::to_string(b.lunar.day), std::to_string(b.hour), part));
  }
  // This failure adds the same date message again, so dateMessages can hold it twice.
  if (!AppendPersonalitySection(y, m, d, b.hour, sex, lines)) {
    result.dateMessages.push_back(Gbk(kFourPillarsDateMessage));
  }
  lines.push_back(separator);
  lines.push_back("");
  lines.push_back(Gbk("<-----------------------以上内容只作参考----------------------------->"));
}

}  // namespace

BaziReportResult BuildBaziReport(const BaziInputs& inputs, const SolarDate& today) {
  const std::string surname = Trim(inputs.surname);
  // The checks run in field order, so only the first empty field is reported.
  if (surname.empty()) return Message("姓不能为空!");
  if (std::string tooLong = SurnameTooLong(surname); !tooLong.empty()) {
    // Message sets the outcome; the text comes from SurnameTooLong and is used as given, without a
    // further Gbk conversion.
    BaziReportResult result = Message("");
    result.message = tooLong;
    return result;
  }
  BirthData b;
  b.year = Trim(inputs.year);
  if (b.year.empty()) return Message("请选择出生年!");
  b.month = Trim(inputs.month);
  if (b.month.empty()) return Message("请选择出生月!");
  b.day = Trim(inputs.day);
  if (b.day.empty()) return Message("请选择出生日!");
  const std::string hour = Trim(inputs.hour);
  if (hour.empty()) return Message("请选择出生小时!");

  try {
    // A non-null return is a message to show; the date has not been converted yet.
    if (const char* message = ReadBirthDate(inputs.dateKind, b)) return Message(message);
    const BirthHour birthHour = ReadBirthHour(hour);
    b.hourText = birthHour.text;
    b.hour = birthHour.hour;
  } catch (const ConversionError& e) {
    BaziReportResult result;
    result.outcome = BaziReportResult::Outcome::Error;
    result.message = e.what();
    return result;
  }
  // The conversion can still refuse the date after reading succeeded, for example when it falls
  // outside the calendar tables.
  if (const char* message = ConvertBirthDate(b)) return Message(message);

  BaziReportResult result;
  // A successful report replaces the pane; an abandoned one keeps this flag and its partial lines,
  // marked Abandoned.
  result.replacesPane = true;
  try {
    // The databases are checked before anything is written, so a damaged one stops the report
    // before any line is added.
    RequireSoundDatabases({kPillarDb, kDreamDb});
    WriteReport(surname, b, inputs.minute, Trim(inputs.sex), today, result);
  } catch (const SilentAbort&) {
    result.outcome = BaziReportResult::Outcome::Abandoned;
  } catch (const DamagedDatabase& e) {
    // Nothing built from a damaged database is shown.
    result.lines.clear();
    // Clearing the lines and the flag leaves the pane as it was and shows only the error.
    result.replacesPane = false;
    result.outcome = BaziReportResult::Outcome::Error;
    result.message = e.what();
  }
  return result;
}

}  // namespace zorvan
