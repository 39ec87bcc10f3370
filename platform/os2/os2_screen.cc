#include <algorithm>

#include "core/editor.h"
#include "machine/os2/vio.h"
#include "platform/keyboard/pc_color_map.h"
#include "platform/os2/os2_driver.h"

namespace {

void widen_dirty_range(int low, int high) {
  Os2Driver& d = os2_driver();
  if (d.dirty_low > d.dirty_high) {
    d.dirty_low = low;
    d.dirty_high = high;
  } else {
    d.dirty_low = std::min(d.dirty_low, low);
    d.dirty_high = std::max(d.dirty_high, high);
  }
}

// Writes one cell at screen-area position (row, col); cells off the display
// or past the buffer are dropped.
void write_cell(int row, int col, uint8_t c, uint8_t attr) {
  Os2Driver& d = os2_driver();
  int display_row = row + ed->term.row_origin;
  int display_col = col + ed->term.col_origin;
  if (display_row < 0 || display_row >= d.display_rows || display_col < 0 ||
      display_col >= d.display_cols)
    return;
  int index = display_row * d.display_cols + display_col;
  if (2 * index + 1 >= d.screen_buffer_length) return;
  d.screen_buffer[2 * index] = c;
  d.screen_buffer[2 * index + 1] = attr;
  widen_dirty_range(index, index);
}

uint8_t output_attribute() {
  const Os2Driver& d = os2_driver();
  return d.reverse_on ? d.reverse_attr : d.normal_attr;
}

uint8_t page_attribute(int back) {
  if (os2_driver().monochrome) return 0x07;
  return uint8_t(pc_color(back) << 4 | pc_color(ed->global_fore));
}

void blank_row(int row, int from_col, uint8_t attr) {
  for (int col = from_col; col < ed->term.cols; ++col) write_cell(row, col, ' ', attr);
}

uint8_t color_of(int color, uint8_t mono_color) {
  return os2_driver().monochrome ? mono_color : pc_color(color);
}

}  // namespace

void os2_put_char(int c) {
  Os2Driver& d = os2_driver();
  if (c == '\n' || c == '\r') return;
  if (c == '\b') {
    if (d.out_col > 0) --d.out_col;
    write_cell(d.out_row, d.out_col, ' ', output_attribute());
    return;
  }
  write_cell(d.out_row, d.out_col, uint8_t(c), output_attribute());
  ++d.out_col;
}

void os2_flush() {
  Os2Driver& d = os2_driver();
  if (d.dirty_low > d.dirty_high) return;
  os2::VioShowBuf(uint16_t(2 * d.dirty_low), uint16_t(2 * (d.dirty_high - d.dirty_low + 1)), 0);
  os2_move(d.out_row, d.out_col);
  d.dirty_low = 0;
  d.dirty_high = -1;
}

void os2_move(int row, int col) {
  Os2Driver& d = os2_driver();
  d.out_row = row;
  d.out_col = col;
  int display_row = std::clamp(row + ed->term.row_origin, 0, std::max(d.display_rows - 1, 0));
  int display_col = std::clamp(col + ed->term.col_origin, 0, std::max(d.display_cols - 1, 0));
  os2::VioSetCurPos(uint16_t(display_row), uint16_t(display_col), 0);
}

void os2_set_output_pos(int row, int col) {
  Os2Driver& d = os2_driver();
  d.out_row = row;
  d.out_col = col;
}

void os2_erase_eol() {
  const Os2Driver& d = os2_driver();
  blank_row(d.out_row, d.out_col, output_attribute());
}

// The core moves to (0, 0) before erasing the page.
void os2_erase_eop() {
  const Os2Driver& d = os2_driver();
  uint8_t attr = page_attribute(ed->global_back);
  blank_row(d.out_row, d.out_col, attr);
  for (int row = d.out_row + 1; row <= ed->term.last_row; ++row) blank_row(row, 0, attr);
}

// The whole display, outside the screen area too, so a moved or shrunk
// screen leaves nothing behind.
void os2_clear_desk() {
  Os2Driver& d = os2_driver();
  uint8_t attr = page_attribute(ed->desk_color);
  int cells = std::min(d.display_rows * d.display_cols, d.screen_buffer_length / 2);
  if (cells <= 0) return;
  for (int i = 0; i < cells; ++i) {
    d.screen_buffer[2 * i] = ' ';
    d.screen_buffer[2 * i + 1] = attr;
  }
  widen_dirty_range(0, cells - 1);
}

void os2_set_reverse(bool on) { os2_driver().reverse_on = on; }

// Foreground goes to the low nibble of the normal attribute and the high
// nibble of the reverse one; background the other way round. Each call
// keeps only three bits of the reverse attribute's other half, so after the
// usual pair (foreground, then background) its bit 7 is clear.
void os2_set_fore(int color) {
  Os2Driver& d = os2_driver();
  uint8_t c = color_of(color, 7);
  d.normal_attr = uint8_t((d.normal_attr & 0xF0) | c);
  d.reverse_attr = uint8_t(c << 4 | (d.reverse_attr & 0x07));
}

void os2_set_back(int color) {
  Os2Driver& d = os2_driver();
  uint8_t c = color_of(color, 0);
  d.normal_attr = uint8_t(c << 4 | (d.normal_attr & 0x0F));
  d.reverse_attr = uint8_t((d.reverse_attr & 0x70) | c);
}
