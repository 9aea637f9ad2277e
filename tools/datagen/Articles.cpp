// The knowledge articles of VelBirth.dll: one file data/articles/<Cid>.txt per
// article, the title on the first line, an empty line, then the text.

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "DbWriter.h"

namespace zorvan::datagen {

void AddArticles(DbWriter& db, const Sources& sources) {
  const std::filesystem::path folder = sources.data / "articles";
  if (!std::filesystem::is_directory(folder)) return;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<std::vector<std::string>> rows;
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::string title, blank;
    std::getline(in, title);
    std::getline(in, blank);
    if (!title.empty() && title.back() == '\r') title.pop_back();
    if (!blank.empty() && blank.back() == '\r') blank.pop_back();
    if (title.empty() || !blank.empty()) {
      throw std::runtime_error(file.string() + ": a title line and an empty line expected");
    }
    std::ostringstream content;
    content << in.rdbuf();
    std::string text = content.str();
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    rows.push_back({file.stem().string(), title, text});
  }
  db.Insert("Noter", {"Cid", "Tite", "content"}, rows);
}

}  // namespace zorvan::datagen
