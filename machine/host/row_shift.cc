#include "machine/host/row_shift.h"

#include <algorithm>
#include <string>

namespace host {
namespace {

constexpr int MOVE_COST = 4;  // a typical relative cursor motion

}  // namespace

int shift_sequence_length(int cells) { return 3 + (cells > 1 ? int(std::to_string(cells).size()) : 0); }

// Costs are counted in cells to send, one byte each, plus the shift's own
// bytes; each trial stops once it costs as much as the best so far. Only
// shifts that put the first changed cell's old contents next to the moved
// cells are tried: any other lines the moved text up worse at its start.
RowShift find_row_shift(const Cell* shown, const Cell* next, int cols, int free_from) {
  int at = 0;
  while (at < cols && shown[at] == next[at]) ++at;
  RowShift best{at, 0};
  int best_cost = 0;
  for (int c = at; c < cols; ++c) best_cost += !(shown[c] == next[c]);
  for (int k = 1; k < cols - at; ++k) {
    // Inserted cells are blank and are always sent.
    int cost = shown[at] == next[at + k] ? shift_sequence_length(k) + k : best_cost;
    for (int c = at + k; c < cols && cost < best_cost; ++c) cost += !(shown[c - k] == next[c]);
    if (cost < best_cost) {
      best_cost = cost;
      best.by = k;
    }
    // Cells the deletion brings in that are not free are sent after a move.
    const int made_up = std::max(0, std::min(cols, free_from) - (cols - k));
    cost = shown[at + k] == next[at] ? shift_sequence_length(k) + made_up + (made_up > 0 ? MOVE_COST : 0)
                                     : best_cost;
    for (int c = at; c < cols - k && cost < best_cost; ++c) cost += !(shown[c + k] == next[c]);
    if (cost < best_cost) {
      best_cost = cost;
      best.by = -k;
    }
  }
  return best;
}

}  // namespace host
