#pragma once
// Fits an emulated screen onto a terminal of another size. A larger
// terminal shows it at the top left; a smaller one shows a window onto it
// that follows the cursor, always keeps the last row (the message line) in
// sight, and carries a short notice of the size needed while the notice is
// on (the console turns it off at the first key, so it does not hide text
// for the whole session).
#include <vector>

#include "machine/host/console.h"

namespace host {

class View {
 public:
  // The frame as a terminal of term_rows x term_cols should show it.
  Frame fit(const Frame& frame, int term_rows, int term_cols);
  void set_notice(bool on) { notice_ = on; }

 private:
  std::vector<Cell> cells_;
  int top_ = 0;   // first emulated row shown
  int left_ = 0;  // first emulated column shown
  bool notice_ = true;
};

}  // namespace host
