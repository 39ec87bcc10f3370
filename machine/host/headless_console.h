#pragma once
// A console of any size held in memory, for tests: cells and cursor can be
// read back, and input is injected either as terminal bytes (through the
// same decoder as the real terminal) or as ready (ASCII, scan) pairs.
// Nothing here depends on time: a lone ESC at the end of one injected chunk
// is the Escape key, and poll() never waits, whatever its timeout; a test
// whose program blocks for a key must queue it first or override poll()
// to supply it.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "machine/host/console.h"
#include "machine/host/input_decoder.h"

namespace host {

class HeadlessConsole : public Console {
 public:
  HeadlessConsole(int rows, int cols, bool mouse = true);

  int rows() const override { return rows_; }
  int cols() const override { return cols_; }
  void present(const Frame& frame) override;
  bool poll(int timeout_ms) override;
  bool next_key(KeyEvent& key) override;
  bool key_waiting() const override { return !keys_.empty(); }
  bool mouse_present() const override { return mouse_; }
  bool next_mouse(MouseEvent& event) override;
  bool mouse_waiting() const override { return !mice_.empty(); }
  void beep() override { ++beeps_; }
  void suspend() override { ++suspends_; }
  void resume() override { ++resumes_; }
  void write_text(std::string_view text) override { text_.append(text); }

  // The terminal takes a new size and shows the last frame again, cut to it.
  void resize(int rows, int cols);

  // Input.
  void type_bytes(std::string_view bytes);
  void type_key(uint8_t ascii, uint8_t scan, uint8_t shift = 0);
  void move_mouse(int row, int col, uint8_t buttons, uint8_t shift = 0);

  // What the screen shows (cells beyond the last frame are blank).
  const Cell& cell(int row, int col) const;
  std::string row_text(int row) const;  // the characters as bytes
  int frame_rows() const { return frame_.rows; }  // of the last frame presented
  int frame_cols() const { return frame_.cols; }
  int cursor_row() const { return cursor_row_; }
  int cursor_col() const { return cursor_col_; }
  bool cursor_visible() const { return cursor_visible_; }
  bool blink() const { return blink_; }
  int presents() const { return presents_; }
  int beeps() const { return beeps_; }
  int suspends() const { return suspends_; }
  int resumes() const { return resumes_; }
  // Everything written with write_text, in order.
  const std::string& text() const { return text_; }

 private:
  void take_decoded();
  void draw();

  int rows_;
  int cols_;
  bool mouse_;
  std::vector<Cell> cells_;
  std::vector<Cell> frame_cells_;  // the last frame presented
  Frame frame_;
  int cursor_row_ = 0;
  int cursor_col_ = 0;
  bool cursor_visible_ = true;
  bool blink_ = true;
  int presents_ = 0;
  int beeps_ = 0;
  int suspends_ = 0;
  int resumes_ = 0;
  std::string text_;
  InputDecoder decoder_;
  std::deque<KeyEvent> keys_;
  std::deque<MouseEvent> mice_;
};

}  // namespace host
