#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "edit/editing_commands.h"
#include "edit/motion_commands.h"

namespace {

int32_t column_of_offset(const Line* lp, int offset) {
  int32_t column = 0;
  for (int i = 0; i < offset; ++i) column = column_after(column, lp->text()[i]);
  return column;
}

}  // namespace

// Line numbers, columns and character counts can pass 32767, so they are
// written with %D.
int buffer_position(int, int16_t) {
  Window* wp = ed->current_window;
  Line* header = ed->current_buffer->header;
  Line* dot = wp->dot_line;
  int dot_offset = wp->dot_offset;
  int32_t lines = 0, chars = 0;
  int32_t lines_before = 0, chars_before = 0;
  for (Line* lp = header->next; lp != header; lp = lp->next) {
    if (lp == dot) {
      lines_before = lines;
      chars_before = chars + dot_offset;
    }
    ++lines;
    chars += lp->used + 1;
  }
  // The loop stops before the header, so a dot there takes the totals.
  if (dot == header) {
    lines_before = lines;
    chars_before = chars;
  }
  int at_dot = dot_offset == dot->used ? 13 : dot->text()[dot_offset];
  // The product needs 64 bits once more than about 21 million characters precede the dot.
  int32_t percent = chars ? int32_t(int64_t(chars_before) * 100 / chars) : 0;
  ml_write("Line %D/%D Col %D/%D Char %D/%D (%d%%) char = 0x%x", lines_before + 1, lines + 1,
           column_of_offset(dot, dot_offset), column_of_offset(dot, dot->used), chars_before, chars,
           int(percent), at_dot);
  return TRUE;
}
