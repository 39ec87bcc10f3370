// The frame writer's bytes fed to libvterm, a terminal emulator, must leave
// exactly the frame on its screen, cell by cell, colour by colour, with the
// cursor in place, over a long run of random small and large changes.
#include <gtest/gtest.h>

#if QW_HAVE_VTERM
#include <vterm.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "machine/host/cp437.h"
#include "machine/host/frame_writer.h"

namespace host {
namespace {

constexpr int ROWS = 6;
constexpr int COLS = 10;

uint32_t code_point_of(uint8_t ch) {
  const auto* s = reinterpret_cast<const unsigned char*>(cp437_utf8(ch));
  if (s[0] < 0x80) return s[0];
  if (s[0] < 0xE0) return (s[0] & 0x1F) << 6 | (s[1] & 0x3F);
  return (s[0] & 0x0F) << 12 | (s[1] & 0x3F) << 6 | (s[2] & 0x3F);
}

int ansi(int pc) { return (pc & 1) << 2 | (pc & 2) | (pc & 4) >> 2; }

class Emulator {
 public:
  Emulator() : vt_(vterm_new(ROWS, COLS)) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    callbacks_.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
      if (prop == VTERM_PROP_CURSORVISIBLE) static_cast<Emulator*>(user)->cursor_visible_ = value->boolean;
      return 1;
    };
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    vterm_screen_reset(screen_, 1);
  }
  ~Emulator() { vterm_free(vt_); }

  void feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

  // Differences between the screen and the frame, as text; empty when none.
  std::string compare(const Frame& f, const TerminalTraits& traits) {
    std::string diff;
    for (int r = 0; r < ROWS; ++r) {
      for (int c = 0; c < COLS; ++c) {
        VTermScreenCell cell;
        vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
        const Cell& want = f.cells[r * COLS + c];
        const uint32_t ch = cell.chars[0] ? cell.chars[0] : ' ';
        // Bright foregrounds are colours 8-15, or bold on 8-colour
        // terminals; bit 7 is blink, or a bright background where there is one.
        const bool bright_fg = want.attr & 8;
        const bool bold = bright_fg && traits.colors < 16;
        const int fg = ansi(want.attr & 7) + (bright_fg && !bold ? 8 : 0);
        const bool blink = (want.attr & 0x80) && (f.blink || !traits.bright_background);
        const bool bright_bg = (want.attr & 0x80) && !blink;
        const int bg = ansi((want.attr >> 4) & 7) + (bright_bg ? 8 : 0);
        const bool fg_ok = VTERM_COLOR_IS_INDEXED(&cell.fg) && cell.fg.indexed.idx == fg;
        const bool bg_ok = VTERM_COLOR_IS_INDEXED(&cell.bg) && cell.bg.indexed.idx == bg;
        if (ch != code_point_of(want.ch) || !fg_ok || !bg_ok || bool(cell.attrs.blink) != blink ||
            bool(cell.attrs.bold) != bold || cell.width != 1) {
          diff += "cell " + std::to_string(r) + "," + std::to_string(c) + " ";
        }
      }
    }
    if (cursor_visible_ != f.cursor_visible) diff += "cursor visibility ";
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    if (f.cursor_visible && (pos.row != f.cursor_row || pos.col != f.cursor_col)) diff += "cursor ";
    return diff;
  }

 private:
  VTerm* vt_;
  VTermScreen* screen_;
  VTermScreenCallbacks callbacks_{};
  bool cursor_visible_ = true;
};

void run_random_frames(const TerminalTraits& traits, unsigned seed) {
  std::mt19937 random(seed);
  const auto pick = [&](int n) { return int(random() % unsigned(n)); };
  static constexpr uint8_t ATTRS[] = {0x07, 0x1F, 0x70, 0x4E, 0x9E, 0x0F, 0xF1};
  static constexpr uint8_t CHARS[] = {' ', 'a', 'Z', 0x00, 0x01, 0x1B, 0x7F, 0x9B, 0xB3, 0xDB, 0xFF};
  std::vector<Cell> cells(ROWS * COLS);
  Frame frame{cells.data(), ROWS, COLS, 0, 0, true, true};
  FrameWriter writer(traits);
  Emulator terminal;
  for (int step = 0; step < 1000; ++step) {
    switch (pick(8)) {
      case 0:  // a few cells
        for (int i = pick(4) + 1; i > 0; --i) {
          cells[pick(ROWS * COLS)] = {CHARS[pick(std::size(CHARS))], ATTRS[pick(std::size(ATTRS))]};
        }
        break;
      case 1: {  // a row of text with a blank end, as a text line
        const int row = pick(ROWS), length = pick(COLS + 1);
        const uint8_t attr = ATTRS[pick(std::size(ATTRS))];
        for (int c = 0; c < COLS; ++c) cells[row * COLS + c] = {uint8_t(c < length ? 'a' + pick(26) : ' '), attr};
        break;
      }
      case 2:
        frame.cursor_row = pick(ROWS);
        frame.cursor_col = pick(COLS);
        break;
      case 3: frame.cursor_visible = pick(4) != 0; break;
      case 4:
        if (pick(8) == 0) frame.blink = !frame.blink;
        break;
      case 5: {  // cells inserted or deleted mid-row, as typing and deleting do
        Cell* row = &cells[pick(ROWS) * COLS];
        const int at = pick(COLS), k = pick(COLS - at) + 1;
        const Cell made = {CHARS[pick(std::size(CHARS))], ATTRS[pick(std::size(ATTRS))]};
        if (pick(2) == 0) {
          // Inserting what was there already (an "a" typed before an "a")
          // leaves the terminal's inserted blanks to be drawn over.
          const std::vector<Cell> again(row + at, row + at + k);
          std::copy_backward(row + at, row + COLS - k, row + COLS);
          if (pick(2)) {
            std::copy(again.begin(), again.end(), row + at);
          } else {
            std::fill(row + at, row + at + k, made);
          }
        } else {
          std::copy(row + at + k, row + COLS, row + at);
          std::fill(row + COLS - k, row + COLS, pick(2) ? Cell{' ', row[COLS - 1].attr} : made);
        }
        break;
      }
      default:
        if (pick(10) == 0) writer.invalidate();
        break;
    }
    terminal.feed(writer.render(frame));
    ASSERT_EQ(terminal.compare(frame, traits), "") << "step " << step;
  }
}

TEST(FrameWriterOnATerminal, RandomChangesLeaveExactlyTheFrame) {
  for (bool shift_chars : {false, true}) {
    const unsigned seed = shift_chars ? 10 : 0;
    run_random_frames({16, true, false, true, true, shift_chars}, seed + 1);
    run_random_frames({16, true, false, true, false, shift_chars}, seed + 2);  // no back colour erase
    run_random_frames({16, true, true, true, true, shift_chars}, seed + 3);    // synchronized output
    run_random_frames({8, true, false, true, true, shift_chars}, seed + 4);    // bright as bold
    run_random_frames({16, false, false, true, true, shift_chars}, seed + 5);  // no bright backgrounds
  }
}

}  // namespace
}  // namespace host

#else

TEST(FrameWriterOnATerminal, RandomChangesLeaveExactlyTheFrame) {
  GTEST_SKIP() << "libvterm (libvterm-dev) is not installed";
}

#endif
