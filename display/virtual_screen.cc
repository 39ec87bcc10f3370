/*
 * Text becomes screen cells here: vt_move sets the position, vt_putc expands a byte into one or
 * more cells and vt_erase_eol blanks what is left of the row. The column may start below zero and
 * run past the right edge, but cells are stored only within the row. Row flags are left to the
 * callers, which must mark a row changed themselves.
 */
#include "display/virtual_screen.h"

#include <cstring>
#include <new>

#include "command/command_loop.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "display/row_writer.h"

namespace {

// A negative column is counted but not stored, so text scrolled off the left edge still moves the
// position along.
void store(int c) {
  if (ed->vt_col >= 0) ed->virtual_rows[ed->vt_row].text[ed->vt_col] = uint8_t(c);
  ++ed->vt_col;
}

// The last column receives "$" for everything that does not fit.
void put_visible(int c) {
  // With 80 columns, a character in column 79 stays visible until another one arrives, which then
  // replaces it with "$".
  if (ed->vt_col >= ed->term.cols) {
    ++ed->vt_col;
    ed->virtual_rows[ed->vt_row].text[ed->term.cols - 1] = '$';
    return;
  }
  store(c);
}

void free_rows(VideoRow* rows, int count) {
  if (!rows) return;
  for (int r = 0; r < count; ++r) delete[] rows[r].text;
  delete[] rows;
}

}  // namespace

DisplayState::~DisplayState() {
  free_rows(virtual_rows, allocated_rows);
  free_rows(physical_rows, allocated_rows);
}

VideoRow* video_rows_new() {
  int count = ed->term.max_row;
  VideoRow* rows = new (std::nothrow) VideoRow[size_t(count)];
  if (!rows) return nullptr;
  for (int r = 0; r < count; ++r) {
    rows[r].text = new (std::nothrow) uint8_t[size_t(ed->term.max_cols + 1)];
    if (!rows[r].text) {
      // Only the rows before r own text at this point, so r is the count to free.
      free_rows(rows, r);
      return nullptr;
    }
    std::memset(rows[r].text, ' ', size_t(ed->term.max_cols));
    rows[r].text[ed->term.max_cols] = '\0';
  }
  return rows;
}

VideoRow& virtual_row(int row) { return ed->virtual_rows[row]; }

// The rows come first: a driver's open may already redraw the screens. The
// terminal is opened even without them, so that vt_tidy always has one to
// close.
void vt_init() {
  // The destructor frees both arrays by this count, so it must equal the number of rows they were
  // allocated with.
  ed->allocated_rows = ed->term.max_row;
  ed->virtual_rows = video_rows_new();
  if (!ed->virtual_rows || !row_writer_init()) request_exit(1);
  ed->term.open();
  ed->term.kbd_open();
  ed->term.set_reverse(false);
}

void vt_tidy() {
  ml_erase();
  move_cursor(ed->term.last_row, 0);
  ed->term.flush();
  ed->term.close();
  ed->term.kbd_close();
}

void vt_move(int row, int col) {
  ed->vt_row = row;
  ed->vt_col = col;
}

void vt_putc(int c) {
  if (c == '\t') {
    int width = ed->hardtab > 0 ? ed->hardtab : 1;
    // A tab yields at least one blank. tab_offset keeps the stops aligned with the text when the
    // window is shifted: with stops every 8 and an offset of 10, a tab at column 0 fills up to
    // column 6, which is text column 16.
    do put_visible(' ');
    while ((ed->vt_col + ed->tab_offset) % width != 0);
    return;
  }
  if (ed->vt_col >= ed->term.cols) {
    put_visible(c);
    return;
  }
  if (ed->disphigh && c > 127) {
    put_visible('^');
    put_visible('!');
    // The low seven bits are then shown like a plain byte, so 129 appears as ^!^A.
    c -= 128;
    if (c == '\t') {
      put_visible('^');
      put_visible('I');
      return;
    }
  }
  if (c < 32 || c == 127) {
    put_visible('^');
    // Flipping bit 6 gives the letter: 1 becomes "A" and 127 becomes "?".
    put_visible(c ^ 64);
    return;
  }
  put_visible(c);
}

void vt_erase_eol() {
  for (int col = ed->vt_col < 0 ? 0 : ed->vt_col; col < ed->term.cols; ++col)
    ed->virtual_rows[ed->vt_row].text[col] = ' ';
}

void move_cursor(int row, int col) {
  if (row == ed->term_row && col == ed->term_col) return;
  ed->term_row = row;
  ed->term_col = col;
  ed->term.move(row, col);
}
