// zorvan-cli-docs MANPAGE COMPLETION [PAGE_IN PAGE_OUT]: writes the manual page
// zorvan-cli(1) and the bash completion of zorvan-cli from the program's own
// table of commands, and copies a hand-written page (zorvan(1)) with the break
// points its Chinese text needs.

#include <fstream>
#include <iostream>
#include <sstream>

#include "commands/CliDocs.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    std::cerr << "usage: zorvan-cli-docs MANPAGE COMPLETION [PAGE_IN PAGE_OUT]\n";
    return 2;
  }
  std::ofstream man(argv[1]);
  zorvan::cli::WriteManPage(man);
  std::ofstream completion(argv[2]);
  zorvan::cli::WriteBashCompletion(completion);
  bool written = man.good() && completion.good();
  if (argc == 5) {
    std::ifstream in(argv[3]);
    std::ostringstream page;
    page << in.rdbuf();
    std::ofstream out(argv[4]);
    out << zorvan::cli::WithChineseBreaks(page.str());
    written = written && in.good() && out.good();
  }
  if (!written) {
    std::cerr << "zorvan-cli-docs: a file could not be read or written\n";
    return 1;
  }
  return 0;
}
