// The reference databases on the terminal: "check" tells for each file whether
// it is sound, and every other command first makes sure the files it reads are.

#include <algorithm>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "commands/Command.h"
#include "data/DatabaseCheck.h"
#include "data/ReferenceStore.h"
#include "text/Gbk.h"

namespace zorvan::cli {
namespace {

// Takes no arguments. It prints one line per database file, the file's name followed by 完好 or its
// health message, and exits 1 when any file is not sound.
int RunCheck(const Args& args, CliIo& io) {
  if (!args.empty()) throw std::invalid_argument(Gbk("check 不带参数"));
  int failed = 0;
  for (const DatabaseHealth& health : RunStartupCheck()) {
    io.Line(health.Sound() ? health.file + Gbk("\t完好") : health.file + "\t" + health.message);
    if (!health.Sound()) ++failed;
  }
  return failed == 0 ? 0 : 1;
}

// The reference databases each command reads.
std::vector<std::string_view> DatabasesOf(std::string_view command, const Args& args) {
  static const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> kNeeds = {
      {"almanac", {kBirthDb}},      {"article", {kBirthDb}},      {"bazi", {kPillarDb, kDreamDb}},
      {"pillars", {kPillarDb}},     {"wuxing", {kNamingDb}},      {"combos", {kNamingDb}},
      {"name", {kNamingDb}},        {"strokes", {kNumerologyDb}}, {"grids", {kNumerologyDb}},
      {"analyze", {kNumerologyDb}}, {"phone", {kDreamDb}},        {"dream", {kDreamDb}},
  };
  // For sql, the file to check depends on the first argument; any other first argument needs no
  // check here.
  if (command == "sql") {
    // The file named by the first argument, when it is one of the five.
    const std::vector<std::string_view>& files = ReferenceDatabaseFiles();
    if (!args.empty() && std::find(files.begin(), files.end(), args[0]) != files.end()) {
      // The returned view points into the list of database files, not into args[0].
      return {*std::find(files.begin(), files.end(), args[0])};
    }
    return {};
  }
  // A command not in kNeeds, such as calendar or help, reads no database and gets no check.
  for (const auto& [name, files] : kNeeds) {
    if (name == command) return files;
  }
  return {};
}

}  // namespace

int RunCliWithSoundData(const std::vector<std::string>& argv, std::ostream& out,
                        std::ostream& err) {
  int code = 0;
  try {
    size_t i = 0;
    bool rawGbk = false;
    // Leading words starting with "--" are global options, and --gbk among them is passed on to
    // CliIo. For "--help" alone, i reaches the end and no check runs.
    for (; i < argv.size() && argv[i].starts_with("--"); ++i) rawGbk = rawGbk || argv[i] == "--gbk";
    // check writes its own full report, so it skips this narrower check. A database that is not
    // sound ends the run with exit code 1 before RunCli is reached.
    if (i < argv.size() && argv[i] != "check") {
      const Args args(argv.begin() + static_cast<std::ptrdiff_t>(i) + 1, argv.end());
      CliIo io(out, err, rawGbk);
      bool refused = false;
      for (const DatabaseHealth& health : RunStartupCheck(DatabasesOf(argv[i], args))) {
        if (health.Sound()) continue;
        io.Error(health.message);
        refused = true;
      }
      if (refused) return 1;
    }
    code = RunCli(argv, out, err);
  } catch (const std::bad_alloc&) {
    err << "zorvan-cli: 内存不足，命令没有完成\n";
    return 1;
  }
  // A command that succeeded still exits 1 when standard output could not be written; a failing
  // command keeps its own code.
  out.flush();
  if (!out) {
    err << "zorvan-cli: 结果没能全部写出（输出已关闭或磁盘已满）\n";
    return code == 0 ? 1 : code;
  }
  return code;
}

constexpr ExampleInfo kCheckExamples[] = {
    {"check", "五个参考数据库各占一行：完好，或哪里有损、该怎么办；有一个不完好时退出码为 1"},
};

ZORVAN_CLI_COMMAND({.name = "check",
                    .usage = "check",
                    .summary = "检查五个参考数据库是否完好，每个文件一行",
                    .arguments = {},
                    .examples = kCheckExamples,
                    .run = RunCheck});

}  // namespace zorvan::cli
