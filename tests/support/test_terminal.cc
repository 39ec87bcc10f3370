/*
 * Stands in for a display and keyboard by recording into one static state. Drawing calls arrive
 * through the Terminal table, or through the functions after it, and end in put_cell; keys queued
 * by test_type come out through t_get_char. Tests read the result with test_screen and test_row.
 * Building a new table resets everything, queued keys included, so keys are queued after it.
 */
#include "tests/support/test_terminal.h"

#include <algorithm>

namespace {

TestTerminalState state;

// Writes outside the grid are dropped here, so callers may pass any position.
void put_cell(int row, int col, uint8_t ch) {
  if (row < 0 || row >= state.rows || col < 0 || col >= state.cols) return;
  state.cells[row][col] = TestCell{ch, uint8_t(state.fore), uint8_t(state.back), state.reverse};
}

void t_open() {}
void t_close() {}
void t_kbd_open() {}
void t_kbd_close() {}

// Reading advances an index and leaves the queue whole; type_ahead compares the same two values.
int t_get_char() {
  if (state.input_next < state.input.size()) return state.input[state.input_next++];
  state.starved = true;
  return 7;
}

// A backspace moves back one column and blanks it, as the drivers do.
void t_put_char(int c) {
  if (c == '\b') {
    // In column 0 the cursor stays, and that cell is still blanked.
    if (state.cursor_col > 0) --state.cursor_col;
    put_cell(state.cursor_row, state.cursor_col, ' ');
    return;
  }
  put_cell(state.cursor_row, state.cursor_col, uint8_t(c));
  // No wrap: after column 79 of 80 the cursor stands at 80, and further characters are lost until
  // a move.
  ++state.cursor_col;
}

void t_flush() { ++state.flushes; }

void t_move(int row, int col) {
  state.cursor_row = row;
  state.cursor_col = col;
}

void t_erase_eol() {
  for (int c = state.cursor_col; c < state.cols; ++c) put_cell(state.cursor_row, c, ' ');
}

void t_erase_eop() {
  for (int r = 0; r < state.rows; ++r)
    for (int c = 0; c < state.cols; ++c) put_cell(r, c, ' ');
}

void t_beep() { ++state.beeps; }
void t_set_reverse(bool on) { state.reverse = on; }

bool t_set_resolution(const char* text) {
  state.resolution = text;
  return true;
}

void t_set_fore(ColorIndex c) { state.fore = c; }
void t_set_back(ColorIndex c) { state.back = c; }

}  // namespace

TestTerminalState& test_screen() { return state; }

Terminal test_terminal(int rows, int cols) {
  state = TestTerminalState{};
  state.rows = rows;
  state.cols = cols;
  state.cells.assign(rows, std::vector<TestCell>(cols));
  Terminal t{};
  t.max_row = 79;
  t.last_row = int16_t(rows - 1);
  t.max_cols = 140;
  t.cols = int16_t(cols);
  t.ext_margin = int16_t(cols / 10);
  t.ext_scroll = int16_t(cols - 2 * (cols / 10));
  t.fence_pause = 1;
  t.open = t_open;
  t.close = t_close;
  t.kbd_open = t_kbd_open;
  t.kbd_close = t_kbd_close;
  t.get_char = t_get_char;
  t.put_char = t_put_char;
  t.flush = t_flush;
  t.move = t_move;
  t.erase_eol = t_erase_eol;
  t.erase_eop = t_erase_eop;
  t.clear_desk = t_erase_eop;
  t.beep = t_beep;
  t.set_reverse = t_set_reverse;
  t.set_resolution = t_set_resolution;
  t.set_fore = t_set_fore;
  t.set_back = t_set_back;
  return t;
}

// The unsigned type keeps byte 82h as 130 instead of a negative key.
void test_type(const std::string& bytes) {
  for (unsigned char b : bytes) state.input.push_back(b);
}

void test_type_byte(int byte) { state.input.push_back(byte); }

std::string test_row(int r) {
  std::string s;
  if (r < 0 || r >= state.rows) return s;
  for (const TestCell& c : state.cells[r]) s += char(c.ch);
  return s;
}

// The whole-row writer and the other driver operations outside the table.
void write_row(int row, const uint8_t* text, ColorIndex fore, ColorIndex back) {
  // The row's colours are only borrowed, so later single characters keep theirs. The text must
  // hold at least cols bytes, as no terminator is looked for.
  int saved_fore = state.fore, saved_back = state.back;
  state.fore = fore;
  state.back = back;
  for (int c = 0; c < state.cols; ++c) put_cell(row, c, text[c]);
  state.fore = saved_fore;
  state.back = saved_back;
}

void set_output_pos(int row, int col) { t_move(row, col); }
void set_palette(const char* text) { state.palette = text; }
bool type_ahead() { return state.input_next < state.input.size(); }
