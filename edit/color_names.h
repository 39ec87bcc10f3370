#pragma once
// The colour names; a name's index is its ColorIndex.
#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 16> COLOR_NAMES = {
    "BLACK", "RED",  "GREEN", "YELLOW",  "BLUE",   "MAGENTA",  "CYAN",  "GREY",
    "GRAY",  "LRED", "LGREEN", "LYELLOW", "LBLUE", "LMAGENTA", "LCYAN", "WHITE",
};

// The index of an upper-case colour name, or -1.
constexpr int color_index(std::string_view name) {
  for (size_t i = 0; i < COLOR_NAMES.size(); ++i)
    if (COLOR_NAMES[i] == name) return int(i);
  return -1;
}
