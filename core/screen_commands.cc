/*
 * Switches, creates, deletes and lists screens, working on the list whose head is the displayed
 * screen. Selecting a screen moves it to the front, and both cycling and redrawing rely on that.
 * The listing is built as text in a buffer, which is then popped up in a window.
 */
#include "core/screen_commands.h"

#include <cstring>
#include <string>

#include "command/prompt.h"
#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"

int cycle_screens(int, int16_t) {
  // Taking the last screen each time visits them all: from A, B, C the calls show C, B, then A,
  // and the order is as it began.
  Screen* last = ed->screen_list;
  while (last->next) last = last->next;
  return screen_select(last, true);
}

int find_screen(int, int16_t) {
  char name[128];
  int status = read_plain_reply("Find Screen: ", name, sizeof name);
  if (status != TRUE) return status;
  Screen* sp = screen_lookup(name);
  if (!sp) {
    Buffer* bp = ed->current_buffer;
    // A new screen's window takes its dot from the buffer, whose copy may be old while windows
    // show it, so the live dot is stored first.
    bp->dot_line = ed->current_window->dot_line;
    bp->dot_offset = ed->current_window->dot_offset;
    sp = screen_create(name, bp);
  }
  // If creation failed, sp is null and screen_select returns FALSE.
  return screen_select(sp, true);
}

int delete_screen(int, int16_t) {
  char name[128];
  int status = read_plain_reply("Delete Screen: ", name, sizeof name);
  if (status != TRUE) return status;
  Screen* sp = screen_lookup(name);
  if (!sp) {
    ml_write("[No such screen]");
    return FALSE;
  }
  if (sp == ed->screen_list) {
    ml_write("%%Can't delete current screen");
    return FALSE;
  }
  Screen** link = &ed->screen_list;
  while (*link != sp) link = &(*link)->next;
  *link = sp->next;
  // Already unlinked, so the redraw that follows cannot reach the freed record.
  screen_free(sp);
  redraw_screens(ed->screen_list);
  return TRUE;
}

namespace {

constexpr size_t NAME_COLUMNS = 15;
constexpr size_t MAX_LISTING_WIDTH = 78;

// One screen's rows: its name in 15 columns, then the buffer of each window,
// continued on rows indented 15 columns before passing 78.
bool append_screen_rows(Buffer* list, const Screen* sp) {
  std::string line = std::string(sp->name).substr(0, NAME_COLUMNS);
  line.resize(NAME_COLUMNS, ' ');
  for (const Window* wp = sp->first_window; wp; wp = wp->next) {
    const char* name = wp->buffer->name;
    // The 1 is for the separating space: a row of 70 columns takes a name of 7 bytes but not one
    // of 8. A name over 62 bytes gets a row to itself, uncut.
    if (std::strlen(name) + line.size() + 1 > MAX_LISTING_WIDTH) {
      if (buffer_append_line(list, line.c_str()) != TRUE) return false;
      line.assign(NAME_COLUMNS, ' ');
    }
    if (line.size() > NAME_COLUMNS) line += ' ';
    line += name;
  }
  return buffer_append_line(list, line.c_str()) == TRUE;
}

}  // namespace

int list_screens(int, int16_t) {
  if (!ed->screens_buffer) ed->screens_buffer = buffer_find("[Screens]", true, BF_INVISIBLE);
  Buffer* list = ed->screens_buffer;
  if (!list) return FALSE;
  // The rows are read from the screen records, and the displayed screen's first_window may be out
  // of date.
  ed->screen_list->first_window = ed->window_list;
  list->flags &= uint8_t(~BF_CHANGED);
  int status = buffer_clear(list);
  if (status != TRUE) return status;
  list->file_name[0] = '\0';
  if (buffer_append_line(list, "Screen         Buffers") != TRUE ||
      buffer_append_line(list, "------         -------") != TRUE)
    return FALSE;
  for (Screen* sp = ed->screen_list; sp; sp = sp->next)
    if (!append_screen_rows(list, sp)) return FALSE;
  return window_popup(list);
}
