#include "display/resize_redraw.h"

#include <algorithm>
#include <cstring>

#include "core/editor.h"
#include "core/screen.h"
#include "display/message_line.h"
#include "display/update.h"
#include "display/virtual_screen.h"

namespace {

// The message line as it stood before the resize.
struct MessageLine {
  bool shown = false;      // a message or prompt is on it
  bool has_cursor = false;  // a prompt is reading a reply there
  int column = 0;           // the column the next character goes to
  char text[LAST_MESSAGE_SIZE] = "";
};

MessageLine keep_message_line() {
  MessageLine m;
  m.shown = ed->message_present;
  m.has_cursor = ed->term_row == ed->term.last_row;
  m.column = ed->term_col;
  std::memcpy(m.text, ed->last_message, sizeof m.text);
  return m;
}

void put_back(const MessageLine& m) {
  ed->term.set_fore(7);
  ed->term.set_back(ed->global_back);
  move_cursor(ed->term.last_row, 0);
  ed->last_message_length = 0;
  ed->last_message[0] = '\0';
  ml_puts(m.text);
  ed->term.erase_eol();
  ed->message_present = m.shown;
  if (m.has_cursor) {
    // The reply goes on at its own column, which may lie past the last one.
    ed->term.move(ed->term.last_row, std::min<int>(m.column, ed->term.cols - 1));
    ed->term_col = m.column;
  } else {
    move_cursor(ed->cursor_row, ed->cursor_col - ed->left_bound);
  }
  ed->term.flush();
}

}  // namespace

void redraw_resized(void (*take_new_size)()) {
  const MessageLine message = keep_message_line();
  take_new_size();
  redraw_screens(ed->screen_list);
  update(true);
  if (message.shown || message.has_cursor) put_back(message);
}
