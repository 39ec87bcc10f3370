#pragma once
// Whether a changed row is cheaper to bring up to date by first sliding
// part of what the terminal shows sideways (inserting or deleting cells at
// one column, as typing or deleting in the middle of a line does), and by
// how much.
#include "machine/host/console.h"

namespace host {

struct RowShift {
  int at = 0;  // column where the cells are inserted or deleted
  int by = 0;  // cells inserted (> 0) or deleted (< 0); 0 when no shift pays
};

// `shown` is what the terminal holds, `next` the row wanted. Cells a
// deletion brings in at the row's end count as free from `free_from` on (the
// terminal fills them with the right blank there).
RowShift find_row_shift(const Cell* shown, const Cell* next, int cols, int free_from);

// The bytes of the shift: CSI n @ or CSI n P.
int shift_sequence_length(int cells);

}  // namespace host
