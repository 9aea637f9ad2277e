// Name numerology on the terminal: stroke counts, the five grids with the score,
// and the whole name analysis report of the window.

#include <stdexcept>
#include <string>
#include <vector>

#include "calendar/Clock.h"
#include "commands/ArgumentCheck.h"
#include "commands/Command.h"
#include "numerology/Grids.h"
#include "numerology/NameAnalysisReport.h"
#include "numerology/ThreeTalents.h"
#include "text/DateText.h"
#include "text/Gbk.h"
#include "text/InputLimits.h"
#include "text/Text.h"

namespace zorvan::cli {
namespace {

int RunStrokes(const Args& args, CliIo& io) {
  const std::vector<std::string> texts = OptionReader(args).Positional({});
  if (texts.size() != 1) throw std::invalid_argument(Gbk("须给出要查笔画的汉字"));
  const std::string text = TextValue("TEXT", texts[0], kCharacterListLimit, CharacterListTooLong);
  for (const std::string& character : GbkCharacters(text)) {
    io.Line(character + "\t" + std::to_string(StrokeCount(character)));
  }
  return 0;
}

int RunGrids(const Args& args, CliIo& io) {
  const std::vector<std::string> parts = OptionReader(args).Positional({});
  if (parts.size() != 2) throw std::invalid_argument(Gbk("须给出姓与名：SURNAME GIVEN"));
  // The grids know one- and two-character parts.
  const FiveGrids grids =
      ComputeFiveGrids(ChineseValue("SURNAME", parts[0], 2), ChineseValue("GIVEN", parts[1], 2));
  io.Line(Gbk("天格\t") + std::to_string(grids.heaven));
  io.Line(Gbk("人格\t") + std::to_string(grids.person));
  io.Line(Gbk("地格\t") + std::to_string(grids.earth));
  io.Line(Gbk("总格\t") + std::to_string(grids.total));
  io.Line(Gbk("外格\t") + std::to_string(grids.outer));
  io.Line(Gbk("三才\t") + ThreeTalentElements(grids));
  io.Line(Gbk("三才分\t") + FormatDecimal(ThreeTalentPoints(ThreeTalentElements(grids))));
  io.Line(Gbk("综合评分\t") + FormatDecimal(NameScore(grids)));
  return 0;
}

int RunAnalyze(const Args& args, CliIo& io) {
  const OptionReader options(args);
  NameAnalysisInputs inputs;
  inputs.surname = ChineseValue("--surname", options.Value("--surname"), 2);
  inputs.given = ChineseValue("--given", options.Value("--given"), 2);
  inputs.sex = options.Value("--sex", Gbk("男"));
  const SolarDate today = ReadBirthOptions(options, inputs);
  return WriteReportResult(AnalyseName(inputs, today), io, Gbk("分析没有完成：参考数据查询失败"));
}

}  // namespace

constexpr ArgumentInfo kStrokesArguments[] = {
    {"TEXT", "", "要查笔画的字，最多一百个", ""},
};
constexpr ExampleInfo kStrokesExamples[] = {
    {"strokes 欧阳修", "每个字一行：字与它在姓名学里的笔画数（按繁体康熙笔画）"},
};
constexpr ArgumentInfo kGridsArguments[] = {
    {"SURNAME", "", "姓，一到两个汉字", ""},
    {"GIVEN", "", "名，一到两个汉字", ""},
};
constexpr ExampleInfo kGridsExamples[] = {
    {"grids 欧阳 修", "天格、人格、地格、总格、外格，三才配置、三才分与综合评分"},
};
constexpr ArgumentInfo kNameArguments[] = {
    {"--surname", "S", "姓，一到两个汉字", ""},
    {"--given", "G", "名，一到两个汉字", ""},
};
constexpr auto kAnalyzeArguments = JoinedArguments(kNameArguments, kBirthArguments, kSexArguments);
constexpr ExampleInfo kAnalyzeExamples[] = {
    {"analyze --surname 欧阳 --given 修 --date 2007-08-15 --hour \"午 12\"",
     "姓名分析：生辰、姓名总评分、五格各自的数理、三才配置与总评"},
};

ZORVAN_CLI_COMMAND({.name = "strokes",
                    .usage = "strokes TEXT",
                    .summary = "笔画查询：每个字在姓名学里的笔画数",
                    .arguments = kStrokesArguments,
                    .examples = kStrokesExamples,
                    .run = RunStrokes});
ZORVAN_CLI_COMMAND({.name = "grids",
                    .usage = "grids SURNAME GIVEN",
                    .summary = "五格与评分：一个姓名的五格数、三才与综合评分",
                    .arguments = kGridsArguments,
                    .examples = kGridsExamples,
                    .run = RunGrids});
ZORVAN_CLI_COMMAND({.name = "analyze",
                    .usage = "analyze --surname S --given G --date YYYY-MM-DD --hour \"子 0\" "
                             "[--minute M] [--sex 男|女] [--lunar] [--today YYYY-MM-DD]",
                    .summary = "姓名分析：按姓名与生辰写出整份分析报告",
                    .arguments = kAnalyzeArguments,
                    .examples = kAnalyzeExamples,
                    .run = RunAnalyze});

}  // namespace zorvan::cli
