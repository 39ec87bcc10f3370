/*
 * Puts C strings into the buffer at the dot, by insertion or over existing text, and reads or
 * replaces the dot line as a string. Both string writers go through put_string, which hands on one
 * byte at a time, so a failure midway leaves the earlier bytes in place.
 */
#include <algorithm>
#include <cstring>

#include "command/command_loop.h"
#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "edit/editing_commands.h"
#include "edit/motion_commands.h"

namespace {

// Feeds each byte of s to put (13 splits the line instead); the first status
// other than TRUE writes `failure` and is returned, unless a full line
// stopped it: "Line too long" then stays, which says why.
template <typename Put>
int put_string(const char* s, Put put, const char* failure) {
  // A null string counts as success, even in view mode.
  if (!s) return TRUE;
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  if (!allow_text_change(ed->current_buffer)) return FALSE;
  for (; *s; ++s) {
    int status = *s == '\r' ? line_newline() : put(uint8_t(*s));
    if (status != TRUE) {
      if (ed->current_window->dot_line->used < MAX_LINE_LENGTH) ml_write(failure);
      return status;
    }
  }
  return TRUE;
}

}  // namespace

int line_insert_string(const char* s) {
  return put_string(s, [](int c) { return line_insert(1, c); }, "%%Can not insert string");
}

int line_overwrite_char(int c) {
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  if (!allow_text_change(ed->current_buffer)) return FALSE;
  Window* wp = ed->current_window;
  if (wp->dot_offset < wp->dot_line->used) {
    bool tab = wp->dot_line->text()[wp->dot_offset] == '\t';
    // A tab is replaced only at an offset of 7 modulo 8. One at offset 5 is pushed to 6, then 7,
    // by two inserted characters, and the third replaces it.
    if (!tab || wp->dot_offset % 8 == 7) line_delete(1, false);
  }
  return line_insert(1, c);
}

int line_overwrite_string(const char* s) {
  return put_string(s, line_overwrite_char, "%%Out of memory while overwriting");
}

// The result lives in ed->line_text: the next call overwrites it, and it holds at most 127 bytes
// of the line.
const char* current_line_text() {
  Line* lp = ed->current_window->dot_line;
  size_t n = std::min<size_t>(size_t(lp->used), LINE_TEXT_SIZE - 1);
  std::memcpy(ed->line_text, lp->text(), n);
  ed->line_text[n] = '\0';
  return ed->line_text;
}

int set_current_line_text(const char* s) {
  if (!allow_text_change(ed->current_buffer)) return FALSE;
  ed->current_window->dot_offset = 0;
  int status = kill_to_end_of_line(TRUE, 1);
  if (status != TRUE) return status;
  status = line_insert_string(s);
  // By now the old text is killed, so a failed insertion does not bring it back.
  if (status != TRUE) return status;
  status = line_newline();
  previous_line(TRUE, 1);
  return status;
}
