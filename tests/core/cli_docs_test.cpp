// The one description of zorvan-cli's commands: the help, the manual page and
// the completion are made from it, so these tests check the table itself (every
// option of a synopsis described, every example runs) and what is made of it.

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "TestConfig.h"
#include "ZorvanVersion.h"
#include "commands/CliDocs.h"
#include "commands/Command.h"
#include "core/cli_run.h"
#include "data/ReferenceStore.h"

namespace zorvan::cli {
namespace {

using testing::RunCliLine;

// The words of a command line as a shell splits it (single and double quotes).
std::vector<std::string> ShellWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  char quote = 0;
  for (char c : line) {
    if (quote != 0) {
      if (c == quote) {
        quote = 0;
      } else {
        word += c;
      }
    } else if (c == '\'' || c == '"') {
      quote = c;
      inWord = true;
    } else if (c == ' ') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// The option names ("--sex") a text mentions.
std::set<std::string> OptionsIn(std::string_view text) {
  std::set<std::string> options;
  for (size_t at = text.find("--"); at != std::string_view::npos; at = text.find("--", at + 2)) {
    size_t end = at + 2;
    while (end < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[end])) != 0 || text[end] == '-')) {
      ++end;
    }
    options.emplace(text.substr(at, end - at));
    at = end - 2;
  }
  return options;
}

TEST(CliDocs, EveryCommandIsDescribedWhole) {
  ASSERT_GE(Commands().size(), 20u);
  for (const CommandInfo& command : Commands()) {
    SCOPED_TRACE(std::string(command.name));
    EXPECT_TRUE(command.usage.starts_with(command.name));
    EXPECT_FALSE(command.summary.empty());
    EXPECT_FALSE(command.examples.empty());
    // The synopsis and the table name the same options.
    std::set<std::string> described;
    for (const ArgumentInfo& argument : command.arguments) {
      EXPECT_FALSE(argument.text.empty()) << argument.name;
      if (argument.name.starts_with("--")) described.emplace(argument.name);
    }
    EXPECT_EQ(OptionsIn(command.usage), described);
    for (const ExampleInfo& example : command.examples) {
      EXPECT_EQ(ShellWords(example.line).front(), command.name) << example.line;
      EXPECT_FALSE(example.text.empty());
    }
  }
}

// Each example of the help and the manual page gives a report from the
// generated databases.
TEST(CliDocs, EveryExampleRuns) {
  SetProgramDirectory(ZORVAN_BIN_DIR);
  for (const CommandInfo& command : Commands()) {
    for (const ExampleInfo& example : command.examples) {
      const testing::CliRun r = RunCliLine(ShellWords(example.line));
      EXPECT_EQ(r.code, 0) << example.line << "\n" << r.err;
      EXPECT_FALSE(r.out.empty()) << example.line;
    }
  }
}

TEST(CliDocs, HelpVersionAndCommandHelp) {
  const testing::CliRun version = RunCliLine({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, std::string("zorvan-cli ") + kVersion + "\n");

  const testing::CliRun overview = RunCliLine({"--help"});
  EXPECT_EQ(overview.code, 0);
  for (const CommandInfo& command : Commands()) {
    EXPECT_NE(overview.out.find(command.usage), std::string::npos) << command.name;
    EXPECT_NE(overview.out.find(command.summary), std::string::npos) << command.name;
  }
  EXPECT_NE(overview.out.find("--version"), std::string::npos);

  // "help bazi" and "bazi --help" print the same: every argument and example.
  const testing::CliRun help = RunCliLine({"help", "bazi"});
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(RunCliLine({"bazi", "--help"}).out, help.out);
  for (const char* text : {"--surname S", "--hour HOUR", "--lunar", "\"午 12\"", "示例"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text << "\n" << help.out;
  }

  struct Case {
    const char* name;
    std::vector<std::string> args;
    int code;
  } refused[] = {
      {"help for no such command", {"help", "nosuch"}, 2},
      {"unknown option", {"--verbose"}, 2},
      {"no command", {}, 2},
  };
  for (const Case& c : refused) EXPECT_EQ(RunCliLine(c.args).code, c.code) << c.name;
  EXPECT_EQ(RunCliLine({"help"}).out, overview.out);
}

// The manual page: a section per command with every argument and example, the
// minus signs of options escaped (so a copied example keeps its hyphens).
TEST(CliDocs, ManualPageCoversEveryCommand) {
  std::ostringstream page;
  WriteManPage(page);
  // Without the break points between Chinese characters, with the unbreakable
  // blanks of quoted words ("午 12") as plain blanks.
  std::string text = page.str();
  for (const char* escape : {"\\:", "\\ "}) {
    for (size_t at = text.find(escape); at != std::string::npos; at = text.find(escape, at)) {
      text.erase(at, 1);
      if (text[at] == ':') text.erase(at, 1);
    }
  }
  EXPECT_TRUE(text.find(std::string("\"Zorvan ") + kVersion + "\"") != std::string::npos);
  EXPECT_NE(page.str().find("欧\\:阳"), std::string::npos) << "Chinese text may wrap";
  EXPECT_EQ(page.str().find("\\:，"), std::string::npos) << "no line starts with a comma";
  const auto escaped = [](std::string_view s) {
    std::string out;
    for (char c : s) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
  };
  for (const CommandInfo& command : Commands()) {
    SCOPED_TRACE(std::string(command.name));
    EXPECT_NE(text.find(".SS " + escaped(command.name) + "\n"), std::string::npos);
    for (const ArgumentInfo& argument : command.arguments) {
      EXPECT_NE(text.find("\\fB" + escaped(argument.name) + "\\fR"), std::string::npos)
          << argument.name;
    }
    for (const ExampleInfo& example : command.examples) {
      EXPECT_NE(text.find("zorvan\\-cli " + escaped(example.line)), std::string::npos)
          << example.line;
    }
  }
}

}  // namespace
}  // namespace zorvan::cli
