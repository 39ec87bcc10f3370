#include <algorithm>
#include <cstring>

#include "core/editor.h"
#include "machine/pc/machine.h"
#include "platform/dos/pc_driver.h"
#include "platform/dos/pc_platform.h"
#include "platform/keyboard/pc_color_map.h"

namespace {

constexpr uint8_t VIDEO = 0x10;
constexpr uint16_t CGA_STATUS = 0x3DA;
constexpr uint8_t STATUS_RETRACE = 0x08;
// Plain grey on black, and its reverse: all a monochrome display shows.
constexpr uint8_t NORMAL_ATTR = 0x07;
constexpr uint8_t REVERSE_ATTR = 0x70;

struct CursorPos {
  int row, col;
};

// The cursor of page 0 as the BIOS reads it back (AH=03h): a column set
// past the right edge reads back as set.
CursorPos bios_cursor() {
  pc::Registers r;
  r.ax = 0x0300;
  pc::int86(VIDEO, r);
  return {r.dh(), r.dl()};
}

void set_bios_cursor(int row, int col) {
  pc::Registers r;
  r.ax = 0x0200;
  r.set_dh(uint8_t(std::clamp(row, 0, 255)));
  r.set_dl(uint8_t(std::clamp(col, 0, 255)));
  pc::int86(VIDEO, r);
}

bool on_display(int row, int col) {
  const PcDriver& d = pc_driver();
  return row >= 0 && row < d.mode_rows && col >= 0 && col < d.mode_cols;
}

// The message line's colours: the global pair, whatever set_fore, set_back
// or reverse say.
uint8_t global_attribute() {
  return uint8_t(pc_color(ed->global_back) << 4 | pc_color(ed->global_fore));
}

// The colours chosen by set_fore/set_back, normal until they are first set.
uint8_t chosen_attribute() {
  const PcDriver& d = pc_driver();
  if (pc_is_mono()) return d.reverse_on ? REVERSE_ATTR : NORMAL_ATTR;
  uint8_t fore = d.fore_attr < 0 ? 7 : uint8_t(d.fore_attr);
  uint8_t back = d.back_attr < 0 ? 0 : uint8_t(d.back_attr);
  return d.reverse_on ? uint8_t(fore << 4 | back) : uint8_t(back << 4 | fore);
}

void write_char_at_cursor(int row, int col, uint8_t c, uint8_t attr) {
  if (!on_display(row, col)) return;
  pc::Registers r;
  r.ax = uint16_t(0x0900 | c);
  r.bx = attr;
  r.cx = 1;
  pc::int86(VIDEO, r);
}

// BIOS scroll-up over a rectangle of display cells; AL=0 clears it. The
// rectangle is cut to the mode so the BIOS never sees cells past it.
void bios_scroll_up(int lines, int top, int left, int bottom, int right, uint8_t attr) {
  const PcDriver& d = pc_driver();
  bottom = std::min(bottom, d.mode_rows - 1);
  right = std::min(right, d.mode_cols - 1);
  if (top > bottom || left > right) return;
  pc::Registers r;
  r.ax = uint16_t(0x0600 | lines);
  r.bx = uint16_t(attr << 8);
  r.set_ch(uint8_t(top));
  r.set_cl(uint8_t(left));
  r.set_dh(uint8_t(bottom));
  r.set_dl(uint8_t(right));
  pc::int86(VIDEO, r);
}

void fill_row_cells(int count, uint8_t attr) {
  uint8_t* cell = pc_driver().row_cells;
  for (int i = 0; i < count; ++i, cell += 2) {
    cell[0] = ' ';
    cell[1] = attr;
  }
}

// Copies the first `count` cells of row_cells into video memory at display
// (row, col), clipped to the mode: a screen area moved or widened past the
// display never writes outside it.
void copy_row_cells(int row, int col, int count) {
  PcDriver& d = pc_driver();
  if (!on_display(row, col)) return;
  count = std::min(count, d.mode_cols - col);
  if (count <= 0) return;
  pc::FarPtr start = d.row_address[row];
  std::memcpy(pc::far_pointer(start.seg, uint16_t(start.off + col * 2)), d.row_cells,
              size_t(count) * 2);
}

}  // namespace

bool pc_is_mono() { return pc_driver().display_type == PC_MONO; }

uint8_t pc_attribute(int fore, int back) {
  uint8_t f = pc_color(fore), b = pc_color(back);
  return pc_driver().reverse_on ? uint8_t(f << 4 | b) : uint8_t(b << 4 | f);
}

void wait_for_retrace() {
  while (pc::inp(CGA_STATUS) & STATUS_RETRACE) {
  }
  while (!(pc::inp(CGA_STATUS) & STATUS_RETRACE)) {
  }
}

void pc_put_char(int c) {
  if (c == 7) {
    pc_beep();
    return;
  }
  const PcDriver& d = pc_driver();
  CursorPos at = bios_cursor();
  if (c == 8) {
    if (at.col > ed->term.col_origin) --at.col;
    set_bios_cursor(at.row, at.col);
    write_char_at_cursor(at.row, at.col, ' ', global_attribute());
    return;
  }
  if (c == '\n' || c == '\r') {
    int bottom = d.mode_rows - 1;
    if (at.row >= bottom) {
      uint8_t attr = d.fore_attr < 0 ? NORMAL_ATTR : uint8_t(d.fore_attr);
      bios_scroll_up(1, 0, 0, bottom, d.mode_cols - 1, attr);
    }
    set_bios_cursor(std::min(at.row + 1, bottom), 0);
    return;
  }
  write_char_at_cursor(at.row, at.col, uint8_t(c), global_attribute());
  set_bios_cursor(at.row, at.col + 1);
}

// Output is immediate; what is left is to show as much of the display as
// the screen now uses (the user may have made it bigger than the terminal).
void pc_flush() {
  if (pc_driver().display_type >= 0) pc_show_used_area();
}

void pc_move(int row, int col) {
  set_bios_cursor(row + ed->term.row_origin, col + ed->term.col_origin);
}

void pc_erase_eol() {
  const Terminal& term = ed->term;
  CursorPos at = bios_cursor();
  int count = std::min(term.cols - (at.col - term.col_origin), int(PC_ROW_CELLS));
  if (count <= 0) return;
  fill_row_cells(count, chosen_attribute());
  int type = pc_driver().display_type;
  if (ed->flicker && (type == PC_CGA || type == PC_CGA40)) wait_for_retrace();
  copy_row_cells(at.row, at.col, count);
}

void pc_erase_eop() {
  const Terminal& term = ed->term;
  uint8_t attr = pc_is_mono() ? NORMAL_ATTR : global_attribute();
  bios_scroll_up(0, term.row_origin, term.col_origin, term.row_origin + term.last_row,
                 term.col_origin + term.cols - 1, attr);
}

void pc_clear_desk() {
  const PcDriver& d = pc_driver();
  uint8_t attr = pc_is_mono() ? NORMAL_ATTR
                              : uint8_t(pc_color(ed->desk_color) << 4 | pc_color(ed->global_fore));
  bios_scroll_up(0, 0, 0, d.mode_rows - 1, d.mode_cols - 1, attr);
}

void pc_set_reverse(bool on) { pc_driver().reverse_on = on; }
void pc_set_fore(int color) { pc_driver().fore_attr = pc_color(color); }
void pc_set_back(int color) { pc_driver().back_attr = pc_color(color); }

void pc_write_row(int row, const uint8_t* text, int fore, int back) {
  PcDriver& d = pc_driver();
  const Terminal& term = ed->term;
  uint8_t attr = pc_attribute(fore, back);
  if (pc_is_mono()) attr = (back == 0) == !d.reverse_on ? NORMAL_ATTR : REVERSE_ATTR;
  int count = std::min(int(term.cols), PC_ROW_CELLS);
  for (int i = 0; i < count; ++i) {
    d.row_cells[2 * i] = text[i];
    d.row_cells[2 * i + 1] = attr;
  }
  if (ed->flicker && d.display_type == PC_CGA) wait_for_retrace();
  copy_row_cells(row + term.row_origin, term.col_origin, count);
}
