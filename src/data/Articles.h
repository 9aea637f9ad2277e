#pragma once

#include <string>
#include <string_view>

namespace zorvan {

// A knowledge article as the article window shows it (GBK).
struct Article {
  std::string caption;  // the trimmed title, or "算命" when the code has no row
  std::string text;     // the trimmed content, "" when the code has no row
};

// The caption of an article window before anything sets it (GBK).
std::string DefaultArticleCaption();

// The article of a code from Noter in VelBirth.dll. Throws DataError when the
// database cannot be read.
Article LoadArticle(std::string_view code);

}  // namespace zorvan
