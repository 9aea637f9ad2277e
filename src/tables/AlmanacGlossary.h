#pragma once

#include <array>
#include <string_view>

namespace zorvan {

inline constexpr size_t kAlmanacGlossaryLines = 34;

// The glossary of almanac terms shown under an almanac day, one entry per
// stored line (UTF-8).
const std::array<std::string_view, kAlmanacGlossaryLines>& AlmanacGlossary();

}  // namespace zorvan
