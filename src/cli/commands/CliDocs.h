#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "commands/Command.h"

namespace zorvan::cli {

// The descriptions of zorvan-cli, all made from the one table of commands and
// their arguments, so the help, the manual page and the shell completion name
// the same commands, options and values. The texts are UTF-8.

// zorvan-cli --help: the global options and every command with its synopsis.
void PrintOverview(std::ostream& out);
// zorvan-cli help COMMAND: the synopsis, every argument and the examples.
void PrintCommandHelp(const CommandInfo& command, std::ostream& out);
// The manual page zorvan-cli(1) in roff.
void WriteManPage(std::ostream& out);
// A roff page with a break point (\:) in its text lines wherever Chinese text
// may wrap: between two Chinese characters, not before closing nor after
// opening punctuation (groff breaks lines only at blanks otherwise).
std::string WithChineseBreaks(std::string_view page);
// The bash completion of zorvan-cli: commands, options and fixed values.
void WriteBashCompletion(std::ostream& out);

}  // namespace zorvan::cli
