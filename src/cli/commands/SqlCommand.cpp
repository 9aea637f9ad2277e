#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "commands/Command.h"
#include "data/ReferenceStore.h"

namespace zorvan::cli {
namespace {

// zorvan-cli sql FILE 'STATEMENT': one Jet SQL text through the reference store,
// the rows tab-separated.
int RunSql(const Args& args, CliIo& io) {
  if (args.size() != 2) throw std::invalid_argument("needs a database file and one statement");
  // Only the reference databases beside the program, by their bare names.
  const std::string_view files[] = {kNamingDb, kNumerologyDb, kBirthDb, kDreamDb, kPillarDb};
  if (std::find(std::begin(files), std::end(files), args[0]) == std::end(files)) {
    throw std::invalid_argument(
        "FILE is one of Zorvan.dll, VelFile.dll, VelBirth.dll, dream.dll, Tgcode.dll");
  }
  ReferenceStore store(ConnectionStringFor(args[0]));
  store.Open(args[1]);
  for (store.First(); !store.Eof(); store.Next()) {
    std::string line;
    for (int i = 0; i < store.FieldCount(); ++i) {
      if (i > 0) line += '\t';
      line += store.FieldText(i);
    }
    io.Line(line);
  }
  return 0;
}

ZORVAN_CLI_COMMAND(
    "sql", "sql FILE 'STATEMENT'   run one SQL text on a reference database (e.g. Zorvan.dll)",
    RunSql);

}  // namespace
}  // namespace zorvan::cli
