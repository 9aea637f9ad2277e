#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>

#include "commands/ArgumentCheck.h"
#include "commands/Command.h"
#include "data/ReferenceStore.h"
#include "text/Gbk.h"

namespace zorvan::cli {
namespace {

// zorvan-cli sql FILE 'STATEMENT': one Jet SQL text through the reference store,
// the rows tab-separated.
int RunSql(const Args& args, CliIo& io) {
  if (args.size() != 2) throw std::invalid_argument(Gbk("须给出一个数据库文件与一条语句"));
  // Only the reference databases beside the program, by their bare names.
  const std::string_view files[] = {kNamingDb, kNumerologyDb, kBirthDb, kDreamDb, kPillarDb};
  if (std::find(std::begin(files), std::end(files), args[0]) == std::end(files)) {
    RefuseValue("FILE", args[0],
                "须为 Zorvan.dll、VelFile.dll、VelBirth.dll、dream.dll、Tgcode.dll 之一");
  }
  TextValue("STATEMENT", args[1], 4000);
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

constexpr ArgumentInfo kSqlArguments[] = {
    {"FILE", "", "参考数据库：Zorvan.dll、VelFile.dll、VelBirth.dll、dream.dll 或 Tgcode.dll",
     "Zorvan.dll VelFile.dll VelBirth.dll dream.dll Tgcode.dll"},
    {"STATEMENT", "", "一条 SELECT 语句，按程序自身的写法（如 select top 5 …），须加引号", ""},
};
constexpr ExampleInfo kSqlExamples[] = {
    {"sql Zorvan.dll 'select top 5 zi,bh from word order by px'",
     "字库里排在最前的五个字及其笔画，每行一条记录，字段以制表符分隔"},
};

ZORVAN_CLI_COMMAND({.name = "sql",
                    .usage = "sql FILE 'STATEMENT'",
                    .summary = "查询参考数据库：执行一条只读的 SQL 语句，逐行列出结果",
                    .arguments = kSqlArguments,
                    .examples = kSqlExamples,
                    .run = RunSql});

}  // namespace
}  // namespace zorvan::cli
