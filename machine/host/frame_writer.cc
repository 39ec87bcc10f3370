#include "machine/host/frame_writer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "machine/host/cp437.h"
#include "machine/host/row_shift.h"

namespace host {
namespace {

// Unchanged cells between two changed ones are sent again when there are
// this few: cheaper than a cursor motion of 3 or more bytes.
constexpr int MERGE_GAP = 3;
// Erasing the rest of a row (EL) costs 3 bytes: it replaces this many or
// more blanks that would otherwise be sent.
constexpr int MIN_ERASE = 4;

// PC colour index to ANSI: bits 0 (blue) and 2 (red) trade places.
int ansi(int pc) { return (pc & 1) << 2 | (pc & 2) | (pc & 4) >> 2; }

void append_number(std::string& out, int n) { out += std::to_string(n); }

// Stand-ins for terminals that cannot show UTF-8.
constexpr char ascii_stand_in(uint8_t ch) {
  if (ch >= 0x20 && ch < 0x7F) return char(ch);
  if (ch == 0x00 || ch == 0xFF) return ' ';
  if (ch == 0xB3 || ch == 0xBA) return '|';
  if (ch == 0xC4 || ch == 0xCD) return '-';
  if (ch >= 0xB4 && ch <= 0xDA) return '+';
  if ((ch >= 0xB0 && ch <= 0xB2) || (ch >= 0xDB && ch <= 0xDF)) return '#';
  return '?';
}

struct Sgr {
  int fg, bg;
  bool bold, blink;
};

}  // namespace

const char* glyph_for(uint8_t ch, bool utf8) {
  static constexpr auto STAND_INS = [] {
    std::array<std::array<char, 2>, 256> table{};
    for (int i = 0; i < 256; ++i) table[i] = {ascii_stand_in(uint8_t(i)), 0};
    return table;
  }();
  return utf8 ? cp437_utf8(ch) : STAND_INS[ch].data();
}

void FrameWriter::invalidate() { valid_ = false; }

static Sgr sgr_for(uint8_t attr, bool blink, const TerminalTraits& traits) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & 0x07;
  Sgr s{};
  if (fg < 8) {
    s.fg = 30 + ansi(fg);
  } else if (traits.colors >= 16) {
    s.fg = 90 + ansi(fg & 7);
  } else {
    s.fg = 30 + ansi(fg & 7);
    s.bold = true;
  }
  s.bg = 40 + ansi(bg);
  if (attr & 0x80) {
    if (blink || !traits.bright_background) {
      s.blink = true;  // the Linux console shows blink as a bright background
    } else {
      s.bg = 100 + ansi(bg);
    }
  }
  return s;
}

void FrameWriter::set_attr(std::string& out, uint8_t attr, bool blink) {
  if (attr_ == attr && attr_blink_ == blink) return;
  const Sgr next = sgr_for(attr, blink, traits_);
  std::string params;
  const auto add = [&](int p) {
    if (!params.empty()) params += ';';
    append_number(params, p);
  };
  if (attr_ < 0) {
    add(0);
    add(next.fg);
    add(next.bg);
    if (next.bold) add(1);
    if (next.blink) add(5);
  } else {
    const Sgr prev = sgr_for(uint8_t(attr_), attr_blink_, traits_);
    if (next.bold != prev.bold) add(next.bold ? 1 : 22);
    if (next.blink != prev.blink) add(next.blink ? 5 : 25);
    if (next.fg != prev.fg) add(next.fg);
    if (next.bg != prev.bg) add(next.bg);
  }
  if (!params.empty()) out += "\x1b[" + params + "m";
  attr_ = attr;
  attr_blink_ = blink;
}

namespace {

std::string relative(int n, char dir) {
  std::string s = "\x1b[";
  if (n > 1) append_number(s, n);
  return s + dir;
}

// Down by line feeds (the output is raw: no carriage return is added, and a
// move down never starts on the last row, so nothing scrolls), else CUD/CUU.
std::string vertical(int from, int to) {
  if (to > from) return to - from <= 2 ? std::string(size_t(to - from), '\n') : relative(to - from, 'B');
  if (to < from) return relative(from - to, 'A');
  return {};
}

std::string horizontal(int from, int to) {
  if (to == from) return {};
  if (to == from - 1) return "\b";
  return to > from ? relative(to - from, 'C') : relative(from - to, 'D');
}

}  // namespace

void FrameWriter::move_to(std::string& out, int row, int col) {
  if (row == row_ && col == col_) return;
  std::string best = "\x1b[";
  if (row > 0 || col > 0) append_number(best, row + 1);  // CUP alone is home
  if (col > 0) {
    best += ';';
    append_number(best, col + 1);
  }
  best += 'H';
  const auto consider = [&](std::string candidate) {
    if (candidate.size() < best.size()) best = std::move(candidate);
  };
  if (row_ >= 0) {
    // CR is safe even while the terminal waits to wrap after the last
    // column; the other relative motions need the column known.
    consider("\r" + vertical(row_, row) + horizontal(0, col));
    if (col_ >= 0) consider(vertical(row_, row) + horizontal(col_, col));
  }
  out += best;
  row_ = row;
  col_ = col;
}

void FrameWriter::put_cell(std::string& out, const Cell& cell, bool blink) {
  set_attr(out, cell.attr, blink);
  out += glyph_for(cell.ch, traits_.utf8);
  // After the last column the terminal waits to wrap; where the cursor is
  // then differs between terminals, so the next motion starts with a
  // carriage return or is absolute.
  col_ = col_ + 1 >= cols_ ? -1 : col_ + 1;
}

// Where the row's trailing run of spaces of one attribute starts (cols_
// when the row does not end in a space).
int FrameWriter::blank_tail(const Cell* row) const {
  int k = cols_;
  while (k > 0 && row[k - 1].ch == ' ' && row[k - 1].attr == row[cols_ - 1].attr) --k;
  return k;
}

// Slides the shown row's cells when that leaves fewer to send, and returns
// the columns [first, last) whose contents the terminal made up (the blanks
// it inserted), which must be sent whatever `shown` says.
std::pair<int, int> FrameWriter::shift_row(std::string& out, int row, const Cell* next, Cell* shown) {
  const int free_from = traits_.bce ? blank_tail(next) : cols_;
  const RowShift shift = find_row_shift(shown, next, cols_, free_from);
  if (shift.by == 0) return {0, 0};
  move_to(out, row, shift.at);
  const int k = std::abs(shift.by);
  const auto sequence = [&](char final) {
    out += "\x1b[";
    if (k > 1) append_number(out, k);
    out += final;
  };
  if (shift.by > 0) {
    sequence('@');
    std::copy_backward(shown + shift.at, shown + cols_ - k, shown + cols_);
    return {shift.at, shift.at + k};
  }
  // With back colour erase the cells coming in at the end are blanks of the
  // current colours, so those colours are chosen first when the row ends blank.
  if (free_from < cols_) set_attr(out, next[cols_ - 1].attr, blink_);
  sequence('P');
  std::copy(shown + shift.at + k, shown + cols_, shown + shift.at);
  if (traits_.bce && attr_ >= 0) {
    std::fill(shown + cols_ - k, shown + cols_, Cell{' ', uint8_t(attr_)});
    return {0, 0};
  }
  return {cols_ - k, cols_};
}

std::string FrameWriter::render(const Frame& frame) {
  std::string body;
  const bool full = !valid_ || frame.rows != rows_ || frame.cols != cols_ || frame.blink != blink_;
  if (full) {
    rows_ = frame.rows;
    cols_ = frame.cols;
    blink_ = frame.blink;
    shown_.assign(size_t(rows_) * cols_, Cell{});
    attr_ = -1;
    body += "\x1b[0m\x1b[H\x1b[2J";
    row_ = col_ = 0;
  }
  int runs = 0;
  for (int r = 0; r < rows_; ++r) {
    const Cell* next = frame.cells + size_t(r) * cols_;
    Cell* shown = shown_.data() + size_t(r) * cols_;
    const std::pair<int, int> made_up_cells =
        !full && traits_.shift_chars ? shift_row(body, r, next, shown) : std::pair{0, 0};
    const int made_up = made_up_cells.first, made_up_end = made_up_cells.second;
    const auto changed = [&](int c) {
      return full || (c >= made_up && c < made_up_end) || !(next[c] == shown[c]);
    };
    const auto last_change = [&](int from) {
      int last = cols_ - 1;
      while (last >= from && !changed(last)) --last;
      return last;
    };
    int c = 0;
    while (c < cols_) {
      if (!changed(c)) {
        ++c;
        continue;
      }
      int end = c + 1;  // one past the run
      for (int look = end; look < cols_ && look <= end + MERGE_GAP; ++look) {
        if (changed(look)) end = look + 1;
      }
      ++runs;
      move_to(body, r, c);
      // A run reaching into the row's blank end erases it with the
      // background colour instead, when fewer bytes go than the blanks
      // that changed there (cells after the run are blank too).
      const int tail = traits_.bce ? std::max(c, blank_tail(next)) : cols_;
      const bool erase = end > tail && last_change(tail) + 1 - tail >= MIN_ERASE;
      for (; c < (erase ? tail : end); ++c) {
        put_cell(body, next[c], frame.blink);
        shown[c] = next[c];
      }
      if (erase) {
        set_attr(body, next[tail].attr, frame.blink);
        body += "\x1b[K";
        std::copy(next + tail, next + cols_, shown + tail);
        c = cols_;
      }
    }
  }
  const bool visible = frame.cursor_visible && frame.cursor_row >= 0 &&
                       frame.cursor_row < rows_ && frame.cursor_col >= 0 &&
                       frame.cursor_col < cols_;
  if (visible) move_to(body, frame.cursor_row, frame.cursor_col);
  valid_ = true;

  // A frame of several runs is drawn as one picture: inside a synchronized
  // update (mode 2026), or at least with the cursor out of the way.
  std::string out;
  const bool wrap = runs > 1 || full;
  if (wrap && traits_.sync_output) out += "\x1b[?2026h";
  if (wrap && !traits_.sync_output && cursor_shown_) {
    out += "\x1b[?25l";
    cursor_shown_ = false;
  }
  out += body;
  if (visible != cursor_shown_) {
    out += visible ? "\x1b[?25h" : "\x1b[?25l";
    cursor_shown_ = visible;
  }
  if (wrap && traits_.sync_output) out += "\x1b[?2026l";
  return out;
}

}  // namespace host
