#include "bazi/Pillars.h"

#include "bazi/PillarLookups.h"
#include "calendar/LunarCalendar.h"
#include "calendar/SolarDays.h"
#include "tables/LunarTables.h"
#include "tables/PersonalityTable.h"
#include "text/Gbk.h"
#include "text/Text.h"

namespace zorvan {

const char* const kFourPillarsDateMessage = "请检查输入数据是否出错！";
const char* const kBaziSeparator =
    "<-----------------------批八字内容分隔线----------------------------->";

namespace {

int Mod(int value, int n) { return ((value % n) + n) % n; }

// Hidden stems by branch, 子 .. 亥.
const char* const kHiddenStems[12] = {"癸",   "癸辛己", "甲丙戊", "乙", "乙戊癸", "庚丙戊",
                                      "己丁", "乙己丁", "戊庚壬", "辛", "辛丁戊", "壬甲"};

// First day (month * 100 + day) of each month branch period after the 子 days of
// early January, with its branch.
struct MonthStart {
  int from;
  int branch;
};
constexpr MonthStart kMonthStarts[] = {
    {1208, 0}, {1107, 11}, {1008, 10}, {908, 9}, {808, 8}, {707, 7}, {606, 6},
    {505, 5},  {405, 4},   {306, 3},   {204, 2}, {106, 1}, {101, 0},
};

int MonthBranchOf(int month, int day) {
  const int md = month * 100 + day;
  for (const MonthStart& start : kMonthStarts) {
    if (md >= start.from) return start.branch;
  }
  return 0;
}

bool IsRefusedDate(int year, int month, int day) {
  if (month == 2) return day > 29 || (day > 28 && !IsGregorianLeapYear(year));
  if (month == 4 || month == 6 || month == 9 || month == 11) return day > 30;
  return false;
}

// Days 1..32 from `from` in the direction given, to the first jie term day.
int DaysToJieTerm(const SolarDate& from, int direction) {
  for (int j = 1; j <= 32; ++j) {
    if (IsJieTerm(Trim(SolarTermNameOf(AddDays(from, j * direction))))) return j;
  }
  return 32;  // not reached: jie days by the mean-year formula are at most 32 days apart
}

}  // namespace

Pillar Pillar::Stepped(int k) const { return {Mod(stem + k, 10), Mod(branch + k, 12)}; }
std::string Pillar::Text() const { return StemText() + BranchText(); }
std::string Pillar::StemText() const { return HeavenlyStems[static_cast<size_t>(stem)]; }
std::string Pillar::BranchText() const { return EarthlyBranches[static_cast<size_t>(branch)]; }

std::string HiddenStemsOf(int branch) { return Gbk(kHiddenStems[Mod(branch, 12)]); }

// The jie terms are the first term of each Gregorian month: every other name
// from 小寒 on.
bool IsJieTerm(std::string_view name) {
  for (size_t term = 0; term < SolarTermNames.size(); term += 2) {
    if (SolarTermNames[term] == name) return true;
  }
  return false;
}

FourPillars& SharedFourPillars() {
  static FourPillars record;
  return record;
}

bool ComputeFourPillars(int year, int month, int day, int hour, std::string_view sexText,
                        FourPillars& record) {
  if (IsRefusedDate(year, month, day)) return false;
  FourPillars f;
  const SolarDate birth{year, month, day};

  const int pillarYear = month * 100 + day >= 204 ? year : year - 1;
  f.yearPillar = {Mod(pillarYear - 4, 10), Mod(pillarYear - 4, 12)};
  const int monthBranch = MonthBranchOf(month, day);
  f.monthPillar = {Mod(2 * f.yearPillar.stem + 2 + Mod(monthBranch - 2, 12), 10), monthBranch};
  const int cycle =
      static_cast<int>(((DayNumber(birth) - DayNumber(SolarDate{1900, 2, 20})) % 60 + 60) % 60);
  f.dayPillar = {cycle % 10, cycle % 12};
  const int hourBranch = ((hour + 1) / 2) % 12;
  f.hourPillar = {Mod(2 * f.dayPillar.stem + hourBranch, 10), hourBranch};
  f.conceptionPillar = {Mod(f.monthPillar.stem + 1, 10), Mod(f.monthPillar.branch + 3, 12)};
  f.conceptionText = f.conceptionPillar.Text() + " ";

  f.isMale = sexText == Gbk("男");
  const bool yinYear = f.yearPillar.stem % 2 == 1;
  f.forward = f.isMale != yinYear;
  f.luckStartDays = DaysToJieTerm(birth, f.forward ? 1 : -1);
  f.luckStartAge = f.luckStartDays / 3 + (f.luckStartDays % 3 != 0 ? 1 : 0);
  f.luckStartText = std::to_string(f.luckStartAge);

  const std::string dayStem = f.dayPillar.StemText();
  f.nayinLine = Gbk("纳音：");
  f.tenGodLine = Gbk("十神：");
  std::string luck;
  for (int k = 0; k < 10; ++k) {
    const Pillar p = f.monthPillar.Stepped(f.forward ? k : -k);
    f.luckPillars[static_cast<size_t>(k)] = p;
    luck += p.Text() + "   ";
    f.nayinLine += NaYinOf(p.Text()) + " ";
    f.tenGodLine += TenGodOf(dayStem + p.StemText()) + "   ";
  }
  f.luckLine = Trim(luck);

  const LunarDate nextJie = SolarToLunar(AddDays(birth, DaysToJieTerm(birth, 1)));
  f.yearHidden = HiddenStemsOf(nextJie.year - 1924);
  f.monthHidden = HiddenStemsOf(month);
  f.hourHidden = HiddenStemsOf(hourBranch);
  f.personalityText = PersonalityText(month, day);
  record = std::move(f);
  return true;
}

bool ComputeFourPillars(int year, int month, int day, int hour, std::string_view sexText) {
  return ComputeFourPillars(year, month, day, hour, sexText, SharedFourPillars());
}

bool AppendPersonalitySection(int year, int month, int day, int hour, std::string_view sexText,
                              std::vector<std::string>& lines) {
  const bool computed = ComputeFourPillars(year, month, day, hour, sexText);
  lines.push_back(Gbk(kBaziSeparator));
  lines.push_back(Gbk("性格简评："));
  lines.push_back("    " + SharedFourPillars().personalityText);
  return computed;
}

}  // namespace zorvan
