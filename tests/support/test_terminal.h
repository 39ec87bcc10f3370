#pragma once
// A Terminal for unit tests: it records what the core draws into a grid of
// cells and serves keys from a queue, so tests need no emulated machine.
#include <cstdint>
#include <string>
#include <vector>

#include "display/terminal.h"

struct TestCell {
  uint8_t ch = ' ';
  uint8_t fore = 7;
  uint8_t back = 0;
  bool reverse = false;
};

struct TestTerminalState {
  int rows = 25, cols = 80;
  std::vector<std::vector<TestCell>> cells;
  int cursor_row = 0, cursor_col = 0;
  bool reverse = false;
  int fore = 7, back = 0;
  int beeps = 0;
  int flushes = 0;
  std::vector<int> input;       // bytes get_char returns, front first
  size_t input_next = 0;
  bool starved = false;         // get_char was called with no input queued
  std::string resolution = "";  // last text accepted by set_resolution
  std::string palette = "";     // last text given to set_palette
};

// The recorder's state; reset by test_terminal().
TestTerminalState& test_screen();

// A Terminal table on the recorder for a display of rows x cols, with
// last_row and cols already set to that size.
Terminal test_terminal(int rows = 25, int cols = 80);

// Queue input bytes for get_char. When the queue runs dry get_char returns
// ^G (7, the abort key) and sets `starved`, so a test can never hang.
void test_type(const std::string& bytes);
void test_type_byte(int byte);

// Row r of the recorded grid as text, trailing blanks kept.
std::string test_row(int r);
