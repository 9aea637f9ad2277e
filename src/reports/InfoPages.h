#pragma once

#include <string>
#include <vector>

namespace zorvan {

// The fixed pages of the information and folk omen windows, as GBK lines.

// The caption of omen page 0 to 6 as the main window's menu passes it.
std::string OmenCaption(int index);
// The page as its pane shows it: the stored lines with one empty line between
// two of them. No lines for an index outside 0..6.
std::vector<std::string> OmenPageLines(int index);
// The note on the twelve double hours under the omen pages (four lines).
std::vector<std::string> OmenNoteLines();

// The boy-or-girl chart: the header line and one line per age 18 to 45, each
// entry under the month of its column (in a monospaced font).
std::vector<std::string> BirthChartLines();
// The note under the chart.
std::string BirthChartNote();

// The almanac glossary, one entry per stored line.
std::vector<std::string> AlmanacGlossaryLines();

}  // namespace zorvan
