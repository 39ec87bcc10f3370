/*
 * Keeps a text display in emulated memory and sends it to the console when it differs from the
 * last frame sent. Int 10h calls and port writes change cells, BIOS data and CRTC registers, and
 * show() later builds a frame from the cells and registers. The cursor is held twice: the services
 * work from the BIOS data area, while the displayed cursor comes from the CRTC registers, so a
 * port write moves only the latter. Row count is always derived from scan lines and character
 * height, through adopt_geometry().
 */
#include "machine/pc/video.h"

#include <algorithm>

namespace pc {
namespace {

constexpr uint16_t EQUIPMENT_COLOR_80 = 0x0020;  // bits 4-5 = 10b
constexpr uint16_t EQUIPMENT_MONO = 0x0030;      // bits 4-5 = 11b
constexpr uint8_t CURSOR_OFF = 0x20;             // cursor-start bit 5
constexpr uint8_t BLANK_ATTR = 0x07;

// The font the BIOS loads with a mode: the tallest that fits the lines.
int default_char_height(int scan_lines) {
  // Each pairing gives 25 rows: 400/16, 350/14 and 200/8.
  return scan_lines == 400 ? 16 : scan_lines == 350 ? 14 : 8;
}

}  // namespace

Video::Video(Memory& memory, host::Console& console, Options options)
    : memory_(memory), console_(console), options_(options) {
  set_mode(options.mono ? 7 : 3, true);
}

uint16_t Video::equipment() const {
  return options_.mono ? EQUIPMENT_MONO : EQUIPMENT_COLOR_80;
}

uint16_t Video::segment() const { return mode_ == 7 ? MONO_VIDEO_SEG : COLOR_VIDEO_SEG; }

uint8_t* Video::cell(int row, int col) {
  // The 16-bit offset wraps inside the video segment. With 80 columns, row 1 column 0 is at offset
  // 160.
  return memory_.at(segment(), uint16_t((row * cols_ + col) * 2));
}

void Video::int10(Registers& r) {
  switch (r.ah()) {
    // Bit 7 of AL asks to keep video memory: 83h sets mode 3 without clearing the cells.
    case 0x00: set_mode(r.al() & 0x7F, !(r.al() & 0x80)); break;
    case 0x01: set_cursor_shape(r.ch(), r.cl()); break;
    case 0x02: set_cursor(r.dh(), r.dl()); break;
    case 0x03:
      r.set_dh(uint8_t(bios_cursor_row()));
      r.set_dl(uint8_t(bios_cursor_col()));
      r.cx = memory_.word(BIOS_DATA_SEG, BDA_CURSOR_SHAPE);
      break;
    case 0x06: scroll(r, true); break;
    case 0x07: scroll(r, false); break;
    case 0x08: {
      // The character goes to AL and its attribute to AH.
      const uint8_t* c = cell(bios_cursor_row(), bios_cursor_col());
      r.ax = uint16_t(c[0] | c[1] << 8);
      break;
    }
    case 0x09: write_cells(r, true); break;
    case 0x0A: write_cells(r, false); break;
    case 0x0E: teletype(r.al()); break;
    case 0x0F:
      r.set_al(uint8_t(mode_));
      r.set_ah(uint8_t(cols_));
      r.set_bh(0);
      break;
    case 0x10:
      if (r.al() == 0x03) {  // attribute bit 7: blink (BL=1) or intensity
        // blink_ is what show() passes on; the BIOS byte is updated alongside so that a program
        // reading it sees the same state.
        blink_ = r.bl() & 1;
        const uint8_t control = memory_.byte(BIOS_DATA_SEG, BDA_MODE_CONTROL);
        memory_.set_byte(BIOS_DATA_SEG, BDA_MODE_CONTROL,
                         blink_ ? control | 0x20 : control & ~0x20);
      }
      break;
    case 0x11:
      switch (r.al()) {
        // The font alone changes the row count: on 400 scan lines, 14 gives 28 rows, 8 gives 50
        // and 16 gives 25.
        case 0x01: case 0x11: load_font(14); break;
        case 0x02: case 0x12: load_font(8); break;
        case 0x04: case 0x14: load_font(16); break;
        case 0x30:  // font information
          r.cx = uint16_t(char_height_);
          r.set_dl(uint8_t(rows_ - 1));
          break;
        default: break;
      }
      break;
    case 0x12: alternate_select(r); break;
    case 0x1A:
      if (r.al() == 0x00) {  // display combination: a VGA with its monitor
        r.set_al(0x1A);
        r.set_bl(options_.mono ? 0x07 : 0x08);
        r.set_bh(0);
      }
      break;
    default: break;
  }
}

void Video::alternate_select(Registers& r) {
  switch (r.bl()) {
    case 0x10:  // EGA information: colour or mono, 256K
      r.set_bh(options_.mono ? 1 : 0);
      r.set_bl(0x03);
      r.cx = 0x0009;
      break;
    case 0x20:  // alternate print-screen routine: nothing to replace here
      break;
    case 0x30:  // scan lines for the next mode set
      if (r.al() <= 2) {
        static constexpr int LINES[] = {200, 350, 400};
        // Takes effect at the next set_mode(); the present rows stay as they are. AL becomes 12h
        // only for an accepted value, which tells the caller that the request was understood.
        next_scan_lines_ = LINES[r.al()];
        r.set_al(0x12);
      }
      break;
    default: break;
  }
}

void Video::set_mode(uint8_t mode, bool clear) {
  const bool colour_mode = mode <= 3;
  // A mono adapter takes mode 7 alone and a colour one modes 0 to 3. A refused mode returns before
  // any state is touched.
  if (options_.mono ? mode != 7 : !colour_mode) return;  // no such mode here
  mode_ = mode;
  cols_ = mode <= 1 ? 40 : 80;
  scan_lines_ = next_scan_lines_;
  char_height_ = default_char_height(scan_lines_);
  blink_ = true;
  memory_.set_byte(BIOS_DATA_SEG, BDA_MODE_CONTROL, 0x29);
  memory_.set_byte(BIOS_DATA_SEG, BDA_VIDEO_MODE, mode);
  memory_.set_word(BIOS_DATA_SEG, BDA_COLUMNS, uint16_t(cols_));
  memory_.set_word(BIOS_DATA_SEG, BDA_CRTC_PORT, mode == 7 ? 0x3B4 : 0x3D4);
  memory_.set_byte(BIOS_DATA_SEG, BDA_ACTIVE_PAGE, 0);
  memory_.set_word(BIOS_DATA_SEG, BDA_EQUIPMENT, equipment());
  // Needs cols_, scan_lines_ and char_height_ already set, since rows and page size are computed
  // from them.
  adopt_geometry();
  if (clear) {
    uint8_t* p = memory_.at(segment(), 0);
    // 4000h cells of two bytes fill 32 KiB, well beyond the visible page, so text left by an
    // earlier mode can't reappear when a smaller font adds rows.
    for (int i = 0; i < 0x4000; ++i) {
      p[2 * i] = ' ';
      p[2 * i + 1] = BLANK_ATTR;
    }
  }
  set_cursor_shape(mode == 7 ? 0x0B : 0x06, mode == 7 ? 0x0C : 0x07);
  set_cursor(0, 0);
}

// Changes the geometry but neither the cells nor the cursor, so text stays in place when the row
// count changes.
void Video::load_font(int height) {
  char_height_ = height;
  adopt_geometry();
}

void Video::adopt_geometry() {
  // Leftover scan lines are dropped: 400 / 14 is 28 rows.
  rows_ = scan_lines_ / char_height_;
  memory_.set_byte(BIOS_DATA_SEG, BDA_ROWS_MINUS_ONE, uint8_t(rows_ - 1));
  memory_.set_word(BIOS_DATA_SEG, BDA_CHAR_HEIGHT, uint16_t(char_height_));
  // The page size is rounded up to a multiple of 256 bytes: 25 x 80 x 2 = 4000 becomes 4096.
  memory_.set_word(BIOS_DATA_SEG, BDA_PAGE_SIZE, uint16_t((rows_ * cols_ * 2 + 0xFF) & ~0xFF));
}

// Stores the position in both places. Row 2, column 5 on 80 columns is 0205h in the BIOS word and
// offset 165 in the CRTC pair.
void Video::set_cursor(int row, int col) {
  memory_.set_word(BIOS_DATA_SEG, BDA_CURSOR_POS, uint16_t(row << 8 | col));
  const uint16_t offset = uint16_t(row * cols_ + col);
  crtc_[CRTC_CURSOR_HIGH] = offset >> 8;
  crtc_[CRTC_CURSOR_LOW] = offset & 0xFF;
}

void Video::set_cursor_shape(uint8_t start, uint8_t end) {
  memory_.set_word(BIOS_DATA_SEG, BDA_CURSOR_SHAPE, uint16_t(start << 8 | end));
  crtc_[CRTC_CURSOR_START] = start;
  crtc_[CRTC_CURSOR_END] = end;
}

// The services read the cursor where the BIOS keeps it, so a column set past
// the right edge reads back as set instead of wrapping onto the next row.
int Video::bios_cursor_row() const { return memory_.byte(BIOS_DATA_SEG, BDA_CURSOR_POS + 1); }
int Video::bios_cursor_col() const { return memory_.byte(BIOS_DATA_SEG, BDA_CURSOR_POS); }

int Video::cursor_row() const {
  // Works from the linear offset, so column 85 of row 0 on 80 columns is displayed at row 1,
  // column 5.
  return (crtc_[CRTC_CURSOR_HIGH] << 8 | crtc_[CRTC_CURSOR_LOW]) / cols_;
}

int Video::cursor_col() const {
  return (crtc_[CRTC_CURSOR_HIGH] << 8 | crtc_[CRTC_CURSOR_LOW]) % cols_;
}

bool Video::cursor_visible() const {
  const uint8_t start = crtc_[CRTC_CURSOR_START];
  const uint8_t end = crtc_[CRTC_CURSOR_END] & 0x1F;
  // Hidden by the off bit, by a start line below the end line, or by an offset past the last row.
  return !(start & CURSOR_OFF) && (start & 0x1F) <= end && cursor_row() < rows_;
}

void Video::scroll(Registers& r, bool up) {
  const int top = r.ch(), left = r.cl();
  // Corners past the screen edge are pulled in, and a window left empty or inverted by that is
  // ignored.
  const int bottom = std::min<int>(r.dh(), rows_ - 1);
  const int right = std::min<int>(r.dl(), cols_ - 1);
  if (top > bottom || left > right) return;
  const int height = bottom - top + 1;
  // Zero or more lines than the window holds blanks all of it.
  const int lines = r.al() == 0 || r.al() > height ? height : r.al();
  const int width = right - left + 1;
  for (int i = 0; i < height; ++i) {
    // Rows are visited in the direction the text comes from, so each source row is copied before
    // it is overwritten. With height 5 and 2 lines up, the first three rows are copied from two
    // below and the last two are blanked with the attribute in BH.
    const int row = up ? top + i : bottom - i;
    const int from = up ? row + lines : row - lines;
    uint8_t* dest = cell(row, left);
    if (i < height - lines) {
      std::copy_n(cell(from, left), width * 2, dest);
    } else {
      for (int c = 0; c < width; ++c) {
        dest[2 * c] = ' ';
        dest[2 * c + 1] = r.bh();
      }
    }
  }
}

void Video::write_cells(Registers& r, bool with_attr) {
  int offset = bios_cursor_row() * cols_ + bios_cursor_col();
  // Runs on across row ends but stops at the end of the screen, and the cursor doesn't move. From
  // row 24, column 78 of an 80x25 screen, CX=5 writes two cells.
  const int end = std::min(offset + r.cx, rows_ * cols_);
  for (; offset < end; ++offset) {
    uint8_t* c = memory_.at(segment(), uint16_t(offset * 2));
    c[0] = r.al();
    if (with_attr) c[1] = r.bl();
  }
}

void Video::teletype(uint8_t ch) {
  int row = bios_cursor_row(), col = bios_cursor_col();
  switch (ch) {
    case 0x07: console_.beep(); return;
    // Backspace stops at column 0 and erases nothing.
    case 0x08: col = std::max(col - 1, 0); break;
    case 0x0D: col = 0; break;
    case 0x0A: ++row; break;
    default:
      // Writes the character byte alone, so the cell keeps its attribute.
      cell(row, col)[0] = ch;
      if (++col >= cols_) {
        col = 0;
        ++row;
      }
      break;
  }
  // Stepping past the last row scrolls the whole screen up one line. The new line takes the
  // attribute of the bottom row's first cell, which must be read before the scroll.
  if (row >= rows_) {
    Registers up;
    up.ax = 0x0601;
    up.bx = uint16_t(cell(rows_ - 1, 0)[1] << 8);
    up.dx = uint16_t((rows_ - 1) << 8 | (cols_ - 1));
    scroll(up, true);
    row = rows_ - 1;
  }
  set_cursor(row, col);
}

bool Video::has_port(uint16_t port) const {
  switch (port) {
    case 0x3D4: case 0x3D5: case 0x3DA: case 0x3B4: case 0x3B5: case 0x3BA: return true;
    default: return false;
  }
}

uint8_t Video::inp(uint16_t port) {
  switch (port) {
    // The colour and mono port addresses reach the same index and registers.
    case 0x3D4: case 0x3B4: return crtc_index_;
    case 0x3D5: case 0x3B5: return crtc_index_ < sizeof crtc_ ? crtc_[crtc_index_] : 0xFF;
    case 0x3DA: case 0x3BA:
      // Every read moves on to the other half of the retrace cycle, so a
      // wait for its start and end always finishes.
      status_ ^= STATUS_RETRACE | 0x01;
      return status_;
    default: return 0xFF;
  }
}

void Video::outp(uint16_t port, uint8_t value) {
  switch (port) {
    case 0x3D4: case 0x3B4: crtc_index_ = value; break;
    case 0x3D5: case 0x3B5:
      // A write through an index outside the register array is dropped, and a read there gives
      // FFh.
      if (crtc_index_ < sizeof crtc_) crtc_[crtc_index_] = value;
      break;
    default: break;
  }
}

void Video::set_shown_area(int rows, int cols) {
  // Zero or a negative size lifts the limit in that direction, as show() applies only positive
  // ones.
  shown_rows_ = std::max(rows, 0);
  shown_cols_ = std::max(cols, 0);
}

void Video::show() {
  // Limited afresh each time, because a mode or font change can shrink the display below the
  // requested area.
  const int rows = shown_rows_ > 0 ? std::min(shown_rows_, rows_) : rows_;
  const int cols = shown_cols_ > 0 ? std::min(shown_cols_, cols_) : cols_;
  building_.resize(size_t(rows) * cols);
  const uint8_t* p = memory_.at(segment(), 0);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const uint8_t* cell = p + 2 * (r * cols_ + c);
      building_[size_t(r) * cols + c] = {cell[0], cell[1]};
    }
  }
  host::Frame frame{nullptr, rows, cols, cursor_row(), cursor_col(), cursor_visible(), blink_};
  // Compares everything but the cell pointer, which is still null here; the cells themselves are
  // compared through the two buffers.
  if (shown_once_ && building_ == shown_ && frame.rows == last_.rows && frame.cols == last_.cols &&
      frame.cursor_row == last_.cursor_row && frame.cursor_col == last_.cursor_col &&
      frame.cursor_visible == last_.cursor_visible && frame.blink == last_.blink) {
    return;
  }
  // Swapping keeps the new cells for the next comparison and reuses the old buffer for building.
  // The frame's pointer can be taken only afterwards, when shown_ owns the new cells.
  shown_.swap(building_);
  frame.cells = shown_.data();
  last_ = frame;
  shown_once_ = true;
  console_.present(frame);
}

}  // namespace pc
