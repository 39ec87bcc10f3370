/*
 * Shrinks a frame to the terminal by copying a window of its cells into a buffer the View owns,
 * then moving the cursor into window coordinates. The scroll position lasts between calls, so the
 * window moves only when the cursor or a size change forces it. When nothing is cut off, the frame
 * goes back unchanged, still pointing at the caller's cells.
 */
#include "machine/host/view.h"

#include <algorithm>
#include <string>

namespace host {
namespace {

constexpr uint8_t NOTICE_ATTR = 0x70;

}  // namespace

Frame View::fit(const Frame& frame, int term_rows, int term_cols) {
  if (term_rows >= frame.rows && term_cols >= frame.cols) {
    top_ = left_ = 0;
    return frame;
  }
  const int rows = std::max(1, std::min(term_rows, frame.rows));
  const int cols = std::max(1, std::min(term_cols, frame.cols));
  const int last = frame.rows - 1;
  // All rows but the last show a band around the cursor; the last row
  // always shows the emulated last row, where messages and prompts are.
  const bool split = frame.rows > rows && rows > 1;
  const int band = split ? rows - 1 : rows;
  const int cursor_row = std::clamp(frame.cursor_row, 0, last);
  // A cursor on the pinned last row is already in sight, so the band stays put.
  if (!split || cursor_row != last) {
    if (cursor_row < top_) top_ = cursor_row;
    // With a band of 9 and top_ at 0, cursor row 12 gives 12 - 9 + 1 = 4, showing rows 4 to 12.
    if (cursor_row >= top_ + band) top_ = cursor_row - band + 1;
  }
  top_ = std::clamp(top_, 0, std::max(0, (split ? last : frame.rows) - band));
  const int cursor_col = std::clamp(frame.cursor_col, 0, frame.cols - 1);
  if (cursor_col < left_) left_ = cursor_col;
  if (cursor_col >= left_ + cols) left_ = cursor_col - cols + 1;
  left_ = std::clamp(left_, 0, frame.cols - cols);

  cells_.resize(size_t(rows) * cols);
  for (int r = 0; r < rows; ++r) {
    const int source = split && r == rows - 1 ? last : top_ + r;
    std::copy_n(frame.cells + size_t(source) * frame.cols + left_, cols,
                cells_.begin() + size_t(r) * cols);
  }
  Frame out = frame;
  // Points into cells_, so the next shrinking fit() overwrites it.
  out.cells = cells_.data();
  out.rows = rows;
  out.cols = cols;
  out.cursor_row = split && cursor_row == last ? rows - 1 : cursor_row - top_;
  out.cursor_col = cursor_col - left_;

  const std::string notice =
      "[" + std::to_string(frame.cols) + "x" + std::to_string(frame.rows) + " needed]";
  // Negative when the terminal is narrower than the notice, which is then left out.
  const int start = cols - int(notice.size());
  const bool covers_cursor = out.cursor_row == 0 && out.cursor_col >= start;
  if (notice_ && start >= 0 && !covers_cursor) {
    for (size_t i = 0; i < notice.size(); ++i) {
      cells_[start + i] = {uint8_t(notice[i]), NOTICE_ATTR};
    }
  }
  return out;
}

}  // namespace host
