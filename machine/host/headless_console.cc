/*
 * Holds what was presented twice: the last frame at its own size, and the screen at the console's
 * size, which draw() rebuilds from that frame. present() and resize() both go through draw(), so
 * the screen follows either change. Input collects in a key queue and a mouse queue, filled
 * directly or from the decoder, and leaves oldest first.
 */
#include "machine/host/headless_console.h"

#include <algorithm>

namespace host {

HeadlessConsole::HeadlessConsole(int rows, int cols, bool mouse)
    : rows_(rows), cols_(cols), mouse_(mouse), cells_(size_t(rows) * cols) {}

void HeadlessConsole::present(const Frame& frame) {
  ++presents_;
  frame_cells_.assign(frame.cells, frame.cells + size_t(frame.rows) * frame.cols);
  frame_ = frame;
  // The copied Frame still points at the caller's cells; pointing it at the stored copy lets a
  // later resize() draw after the caller's buffer is gone.
  frame_.cells = frame_cells_.data();
  draw();
}

void HeadlessConsole::draw() {
  std::fill(cells_.begin(), cells_.end(), Cell{});
  const int rows = std::min(rows_, frame_.rows);
  const int cols = std::min(cols_, frame_.cols);
  for (int r = 0; r < rows; ++r) {
    // Source and target rows have different strides when the sizes differ, so each row is copied
    // on its own.
    std::copy_n(frame_.cells + size_t(r) * frame_.cols, cols, cells_.begin() + size_t(r) * cols_);
  }
  cursor_row_ = frame_.cursor_row;
  cursor_col_ = frame_.cursor_col;
  cursor_visible_ = frame_.cursor_visible;
  blink_ = frame_.blink;
}

void HeadlessConsole::resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  cells_.assign(size_t(rows) * cols, Cell{});
  // The pointer is null until the first present(); until then a resize leaves a blank screen.
  if (frame_.cells) draw();
}

bool HeadlessConsole::poll(int) { return !keys_.empty() || !mice_.empty(); }

bool HeadlessConsole::next_key(KeyEvent& key) {
  if (keys_.empty()) return false;
  key = keys_.front();
  keys_.pop_front();
  return true;
}

bool HeadlessConsole::next_mouse(MouseEvent& event) {
  if (mice_.empty()) return false;
  event = mice_.front();
  mice_.pop_front();
  return true;
}

void HeadlessConsole::type_bytes(std::string_view bytes) {
  decoder_.feed(bytes);
  decoder_.flush();
  take_decoded();
}

void HeadlessConsole::type_key(uint8_t ascii, uint8_t scan, uint8_t shift) {
  keys_.push_back({ascii, scan, shift});
}

void HeadlessConsole::move_mouse(int row, int col, uint8_t buttons, uint8_t shift) {
  if (mouse_) mice_.push_back({col, row, buttons, shift});
}

void HeadlessConsole::take_decoded() {
  KeyEvent key;
  while (decoder_.next_key(key)) keys_.push_back(key);
  MouseEvent event;
  while (decoder_.next_mouse(event)) {
    if (mouse_) mice_.push_back(event);
  }
  if (decoder_.take_refused() > 0) beep();
}

const Cell& HeadlessConsole::cell(int row, int col) const {
  return cells_[size_t(row) * cols_ + col];
}

std::string HeadlessConsole::row_text(int row) const {
  std::string text;
  for (int c = 0; c < cols_; ++c) text += char(cell(row, c).ch);
  return text;
}

}  // namespace host
