#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "commands/Command.h"

namespace zorvan::testing {

// What one zorvan-cli command line gave: the exit code and both streams.
struct CliRun {
  int code;
  std::string out;
  std::string err;
};

inline CliRun RunCliLine(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = cli::RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

}  // namespace zorvan::testing
