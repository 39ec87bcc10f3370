/*
 * Composes a window's mode line in the virtual screen, leaving update_rows to find the row by
 * VF_CHANGED and send it. Text passes through a ModeLineWriter, whose count decides how much fill
 * follows. vt_move has to come first, because vt_putc writes at the shared vt_row and vt_col.
 */
#include "core/editor.h"
#include "core/version.h"
#include "display/message_line.h"
#include "display/mode_names.h"
#include "display/virtual_screen.h"

namespace {

// Renders the mode line while counting characters, so that the fill can
// end exactly at the last column.
struct ModeLineWriter {
  int count = 0;
  void put(int c) {
    vt_putc(c);
    ++count;
  }
  void puts(const char* s) {
    while (*s) put(uint8_t(*s++));
  }
  void putn(int n) {
    // Higher digits go first: 120 recurses through 12 to 1, then writes 1, 2, 0.
    if (n / 10) putn(n / 10);
    put('0' + n % 10);
  }
};

}  // namespace

void mode_line(Window* wp) {
  if (!ed->modeflag) return;
  int row = wp->top_row + wp->rows;
  VideoRow& v = virtual_row(row);
  // VF_REVERSED is left alone, so the comparing writer can still tell how the row is shown now.
  v.flags |= VF_CHANGED | VF_REVREQ;
  v.req_fore = 7;
  v.req_back = 0;
  vt_move(row, 0);
  char fill = wp == ed->current_window ? '=' : ed->term_has_reverse ? ' ' : '-';
  const Buffer* bp = wp->buffer;
  ModeLineWriter w;
  w.put(bp->flags & BF_TRUNCATED ? '#' : fill);
  w.put(bp->flags & BF_CHANGED ? '*' : fill);
  w.put(bp->flags & BF_NARROWED ? '<' : fill);
  w.put(bp->flags & BF_NARROWED ? '>' : fill);
  w.put(' ');
  w.puts(PROGRAM_NAME);
  w.put(' ');
  w.puts(PROGRAM_VERSION);
  w.put(' ');
  if (wp->first_column > 0) {
    w.puts("[<");
    w.putn(wp->first_column);
    w.put(']');
  }
  w.put('(');
  bool first = true;
  for (int i = 0; i < NUM_MODES; ++i) {
    // Modes of 17 have bits 0 and 4 set, giving "(WRAP VIEW)".
    if (!(bp->modes & (1u << i))) continue;
    if (!first) w.put(' ');
    w.puts(MODE_NAMES[i]);
    first = false;
  }
  w.puts(") ");
  w.put(fill);
  w.put(fill);
  w.put(' ');
  w.puts(bp->name);
  w.put(' ');
  w.put(fill);
  w.put(fill);
  if (bp->file_name[0]) {
    w.put(' ');
    w.puts("File: ");
    w.puts(bp->file_name);
    w.put(' ');
  }
  while (w.count < ed->term.cols) w.put(fill);
}
