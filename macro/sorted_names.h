#pragma once
// The two checks and the one lookup every sorted name table here shares:
// rows whose first member `name` is in ascending byte order.
#include <cstring>
#include <span>
#include <string_view>

template <typename Row, size_t N>
constexpr bool names_strictly_sorted(const Row (&rows)[N]) {
  for (size_t i = 1; i < N; ++i)
    if (std::string_view(rows[i - 1].name) >= std::string_view(rows[i].name)) return false;
  return true;
}

// Binary search, exact and case-sensitive; the row's index or -1.
template <typename Row>
int find_sorted_name(std::span<const Row> rows, const char* name) {
  int low = 0;
  int high = int(rows.size()) - 1;
  while (low <= high) {
    int middle = (low + high) / 2;
    int order = std::strcmp(name, rows[size_t(middle)].name);
    if (order == 0) return middle;
    if (order < 0)
      high = middle - 1;
    else
      low = middle + 1;
  }
  return -1;
}
