#pragma once
// Turns frames into the bytes that bring an xterm-compatible terminal from
// the last frame sent to the new one: only changed runs, merged colour
// changes, cheap cursor motion, cells slid sideways where a row's text
// moved. Pure: it returns the bytes, the caller
// writes them in one piece.
#include <string>
#include <utility>
#include <vector>

#include "machine/host/console.h"

namespace host {

struct TerminalTraits {
  int colors = 16;              // 8 makes bright foregrounds bold
  bool bright_background = true;  // 100-107 (not on the Linux console)
  bool sync_output = false;     // terminal confirmed mode 2026
  bool utf8 = true;             // otherwise plain ASCII stand-ins
  bool bce = true;              // erasing fills with the background colour
  bool shift_chars = false;     // has ICH (CSI n @) and DCH (CSI n P)
};

class FrameWriter {
 public:
  explicit FrameWriter(TerminalTraits traits = {}) : traits_(traits) {}

  void set_traits(const TerminalTraits& traits) { traits_ = traits; }
  // The terminal's contents are unknown (start, resize, resume): the next
  // frame clears the screen and draws every cell.
  void invalidate();
  // The bytes for `frame`, which must match the terminal's size.
  std::string render(const Frame& frame);

 private:
  void move_to(std::string& out, int row, int col);
  void set_attr(std::string& out, uint8_t attr, bool blink);
  void put_cell(std::string& out, const Cell& cell, bool blink);
  int blank_tail(const Cell* row) const;
  std::pair<int, int> shift_row(std::string& out, int row, const Cell* next, Cell* shown);

  TerminalTraits traits_;
  std::vector<Cell> shown_;  // what the terminal holds, row-major
  int rows_ = 0;
  int cols_ = 0;
  bool blink_ = true;  // of the frame shown
  bool valid_ = false;
  int row_ = -1;  // terminal cursor; -1 when unknown
  int col_ = -1;
  int attr_ = -1;  // SGR in force as a PC attribute; -1 when unknown
  bool attr_blink_ = false;
  bool cursor_shown_ = true;
};

// The cell's glyph as UTF-8 (code page 437), or the ASCII stand-in.
const char* glyph_for(uint8_t ch, bool utf8);

}  // namespace host
