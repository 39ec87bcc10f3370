#pragma once
// The numbered macros: buffers "[Macro 01]" to "[Macro 40]" and the forty
// commands execute-macro-1 to execute-macro-40, made from one template.
#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "command/command_table.h"
#include "macro/macro_commands.h"

// The buffer name of macro k into out (MAX_BUFFER_NAME bytes).
void numbered_macro_name(int k, char* out);

namespace numbered_macro_detail {

inline constexpr int NAME_SIZE = sizeof "execute-macro-40";

struct Names {
  char text[NUMBERED_MACRO_COUNT][NAME_SIZE] = {};
};

constexpr Names make_names() {
  Names names;
  constexpr std::string_view stem = "execute-macro-";
  for (int k = 1; k <= NUMBERED_MACRO_COUNT; ++k) {
    char* out = names.text[k - 1];
    std::copy(stem.begin(), stem.end(), out);
    int at = int(stem.size());
    if (k >= 10) out[at++] = char('0' + k / 10);
    out[at] = char('0' + k % 10);
  }
  return names;
}

inline constexpr Names names = make_names();

template <size_t... I>
constexpr std::array<CommandEntry, NUMBERED_MACRO_COUNT> entries(std::index_sequence<I...>) {
  std::array<CommandEntry, NUMBERED_MACRO_COUNT> rows = {
      CommandEntry{names.text[I], execute_macro_number<int(I) + 1>}...};
  std::sort(rows.begin(), rows.end(), [](const CommandEntry& a, const CommandEntry& b) {
    return std::string_view(a.name) < std::string_view(b.name);
  });
  return rows;
}

}  // namespace numbered_macro_detail

// The forty commands in the command table's order (by name).
constexpr std::array<CommandEntry, NUMBERED_MACRO_COUNT> numbered_macro_commands() {
  return numbered_macro_detail::entries(std::make_index_sequence<NUMBERED_MACRO_COUNT>());
}
