// The naming engine on the terminal: the combination list for a surname, and
// the names a run lists with its high-score names, built by the same code as
// the main window from the same field values.

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/ArgumentCheck.h"
#include "commands/Command.h"
#include "data/ReferenceStore.h"
#include "naming/ChosenNames.h"
#include "naming/Combinations.h"
#include "naming/NamingRun.h"
#include "text/Gbk.h"
#include "text/InputLimits.h"
#include "text/Text.h"

namespace zorvan::cli {
namespace {

// The field values the options stand for. A value the window would correct
// or could not hold is refused here.
NamingInputs InputsFrom(const OptionReader& options) {
  NamingInputs in;
  in.Xing = ChineseValue("--surname", options.Value("--surname"), kSurnameLimit, SurnameTooLong);

  // --form, --sex and --position hold one of their choices (checked with the options).
  in.CBXingshi = options.Value("--form", Gbk("双字名")) == Gbk("单字名") ? 1 : 0;
  in.CBsex = options.Value("--sex", Gbk("男")) == Gbk("女") ? 1 : 0;

  // --source holds one of its choices (checked with the options).
  in.CBLaiyuan =
      options.Value("--source", Gbk("笔画")) == Gbk("精选") ? kSourceChosen : kSourceCombinations;

  if (options.Has("--fixed")) {
    // The window disables the fixed character for "单字名".
    if (in.CBXingshi == 1) throw std::invalid_argument(Gbk("--fixed 只用于 --form 双字名"));
    in.CBzhishukongz = true;
    // The window's field holds one character.
    in.Gudingzi = ChineseValue("--fixed", options.Value("--fixed"), 1);
    in.CBdijizi = options.Value("--position", "2") == "3" ? 1 : 0;
  } else if (options.Has("--position")) {
    throw std::invalid_argument(Gbk("--position 只能与 --fixed 同用"));
  }

  if (options.Has("--floor")) {
    in.CBFeeXX = true;
    in.ZuidiFee = std::to_string(NumberValue("--floor", options.Value("--floor"), 0, 100));
  }

  const std::string typed = options.Value("--elements");
  std::string elements = typed;
  bool* const boxes[] = {&in.CBjin, &in.CBMu, &in.CBshui, &in.CBhuo, &in.CBTu};
  const char* const names[] = {"金", "木", "水", "火", "土"};
  for (size_t k = 0; k < 5; ++k) {
    const std::string element = Gbk(names[k]);
    size_t at = elements.find(element);
    *boxes[k] = at != std::string::npos;
    if (*boxes[k]) elements.erase(at, element.size());
  }
  if (!elements.empty() || (options.Has("--elements") && typed.empty())) {
    RefuseValue("--elements", typed, "须为 金木水火土 中的一到五个字，每字至多一次");
  }

  if (options.Has("--no-autopick")) {
    if (options.Has("--threshold")) {
      throw std::invalid_argument(Gbk("--threshold 与 --no-autopick 只能用一个"));
    }
    in.CBInitFee = false;
  }
  if (options.Has("--threshold")) {
    in.Sorcss = std::to_string(NumberValue("--threshold", options.Value("--threshold"), 0, 100));
  }
  return in;
}

CombinationList Combinations(const NamingInputs& in,
                             const std::shared_ptr<ReferenceConnection>& connection) {
  ReferenceStore lookup(connection);
  return RefreshCombinations(lookup, in);
}

int RunCombos(const Args& args, CliIo& io) {
  const OptionReader options(args);
  NamingInputs in = InputsFrom(options);
  auto connection = std::make_shared<ReferenceConnection>(ConnectionStringFor(kNamingDb));
  for (const std::string& item : Combinations(in, connection).items) io.Line(item);
  return 0;
}

// Writes the rows of the main pane as they come and keeps the high-score
// names for after them. A run over chosen names is written a name a line
// with its meaning and source instead of the rows.
class TerminalSink : public NamingSink {
 public:
  TerminalSink(CliIo& io, bool chosen, std::map<std::string, ChosenNameNote> notes)
      : io_(io), chosen_(chosen), notes_(std::move(notes)) {}
  void ClearSuccess() override {}
  void ClearGoodNames() override { good_.clear(); }
  void AddSuccessLine(std::string_view gbk) override {
    if (!chosen_) io_.Line(gbk);
  }
  void ChosenNameListed(const ChosenName& name) override {
    const auto note = notes_.find(name.given);
    io_.Line(
        ChosenNameTabbed(name, note == notes_.end() ? std::nullopt : std::optional(note->second)));
  }
  void AddGoodName(std::string_view gbk) override { good_.emplace_back(gbk); }
  const std::vector<std::string>& Good() const { return good_; }

 private:
  CliIo& io_;
  bool chosen_;
  std::map<std::string, ChosenNameNote> notes_;  // the chosen names' notes, read once
  std::vector<std::string> good_;
};

int RunName(const Args& args, CliIo& io) {
  const OptionReader options(args);
  NamingInputs in = InputsFrom(options);
  auto connection = std::make_shared<ReferenceConnection>(ConnectionStringFor(kNamingDb));
  CombinationList list = Combinations(in, connection);
  in.CBCodeItems = list.items;
  in.CBCode = list.items[static_cast<size_t>(list.selected)];
  if (options.Has("--combo")) {
    std::string combo = Trim(options.Value("--combo"));
    if (std::find(list.items.begin(), list.items.end(), combo) == list.items.end()) {
      RefuseValue("--combo", combo, "须为 combos 命令列出的一项");
    }
    in.CBCode = combo;
  }
  std::atomic<bool> runFlag{false};
  std::map<std::string, ChosenNameNote> notes;
  if (in.CBLaiyuan == kSourceChosen) {
    ReferenceStore lookup(connection);
    notes = AllChosenNotes(lookup);
  }
  TerminalSink sink(io, in.CBLaiyuan == kSourceChosen, std::move(notes));
  NamingRun(in, connection, runFlag, sink).RunNaming();
  io.Line(Gbk("高分名字"));
  for (const std::string& name : sink.Good()) io.Line(name);
  return 0;
}

}  // namespace

// The options both naming commands share.
constexpr ArgumentInfo kCombosArguments[] = {
    {"--surname", "S", "姓氏，一到四个汉字", ""},
    {"--form", "单字名|双字名", "名字的字数：单字名 或 双字名（默认 双字名）", "单字名 双字名"},
    {"--sex", "男|女", "孩子的性别：男 或 女（默认 男）", "男 女"},
    {"--fixed", "C", "名字里要用的一个汉字（只用于双字名）", ""},
    {"--position", "2|3", "这个字在全名里的位置：2 为第二字，3 为第三字（默认 2）", "2 3"},
    {"--floor", "N", "只取评分不低于 N（0 到 100）的笔画组合", ""},
};
constexpr ExampleInfo kCombosExamples[] = {
    {"combos --surname 王",
     "姓王的男孩起双字名可用的吉利笔画组合：首行为“电脑全自动”，其后每行一组，如 4|9-12(98分)"},
};

// Those of a naming run besides.
constexpr ArgumentInfo kRunArguments[] = {
    {"--source", "笔画|精选",
     "名字来源：笔画 为吉利笔画的字两两相配（默认）；精选 为精选佳名，每行一个名字，"
     "后跟寓意与出处，以制表符分隔",
     "笔画 精选"},
    {"--combo", "ENTRY", "只用 combos 列出的这一组笔画起名（默认 电脑全自动，用全部组合）", ""},
    {"--elements", "金木水火土", "名字须含的五行，取 金木水火土 中的一到五个字，如 金水", ""},
    {"--threshold", "N", "达到这个分数（0 到 100）的名字抄入高分名字（默认 95）", ""},
    {"--no-autopick", "", "不挑选高分名字", ""},
};

constexpr auto kNameArguments = JoinedArguments(kCombosArguments, kRunArguments);
constexpr ExampleInfo kNameExamples[] = {
    {"name --surname 王 --sex 女",
     "为姓王的女孩起双字名：每行六个名字，带评分；最后是“高分名字”一栏"},
    {"name --surname 欧阳 --form 单字名 --elements 水 --threshold 90",
     "复姓欧阳、名中含水的单字名，九十分以上的另列"},
    {"name --surname 王 --sex 女 --source 精选",
     "从精选佳名里为姓王的女孩挑名字：每行一个，如 王柔嘉(95分)，后跟寓意与出处"},
};

ZORVAN_CLI_COMMAND({.name = "combos",
                    .usage = "combos --surname S [--form 单字名|双字名] [--sex 男|女] [--fixed C "
                             "--position 2|3] [--floor N]",
                    .summary = "吉利笔画组合：按姓氏与条件选出的组合及其评分",
                    .arguments = kCombosArguments,
                    .examples = kCombosExamples,
                    .run = RunCombos});
ZORVAN_CLI_COMMAND({.name = "name",
                    .usage = "name --surname S [--form 单字名|双字名] [--sex 男|女] [--fixed C "
                             "--position 2|3] [--floor N] [--combo ENTRY] [--elements 金木水火土] "
                             "[--source 笔画|精选] [--threshold N | --no-autopick]",
                    .summary = "马上起名：列出合乎条件的全部名字及评分，再列高分名字",
                    .arguments = kNameArguments,
                    .examples = kNameExamples,
                    .run = RunName});

}  // namespace zorvan::cli
