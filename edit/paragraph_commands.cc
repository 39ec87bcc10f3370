#include "command/command_loop.h"
#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "edit/motion_commands.h"
#include "edit/region.h"
#include "edit/region_commands.h"
#include "edit/word_commands.h"

namespace {

bool is_ascii_alnum(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

int kill_paragraph(int, int16_t n) {
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  Window* wp = ed->current_window;
  // Passes after the first add to the same kill: emptying the kill buffer
  // again would lose the paragraphs already taken out of the text.
  const uint16_t last_flags = ed->last_command_flags;
  int status = TRUE;
  while (status == TRUE && n-- > 0) {
    next_paragraph(FALSE, 1);
    wp->mark_line[0] = wp->dot_line;
    wp->mark_offset[0] = wp->dot_offset;
    previous_paragraph(FALSE, 1);
    wp->dot_offset = 0;
    status = kill_region(FALSE, 1);
    if (status != TRUE) break;
    line_delete(2, true);
    ed->last_command_flags |= CF_KILL;
  }
  ed->last_command_flags = last_flags;
  return status;
}

int count_words(int, int16_t) {
  Region r;
  int status = region_get(&r);
  if (status != TRUE) return status;
  int32_t words = 0, chars = 0, breaks = 0;
  bool in_alnum = false;
  region_walk(r, [&](uint8_t* byte) {
    int c = byte ? *byte : 13;
    ++chars;
    if (!byte) ++breaks;
    bool alnum = is_ascii_alnum(c);
    if (alnum && !in_alnum) ++words;
    in_alnum = alnum;
    return TRUE;
  });
  // In hundredths, written out here because %f holds only 16 bits.
  int32_t average = words ? int32_t(int64_t(chars) * 100 / words) : 0;
  ml_write("Words %D Chars %D Lines %D Avg chars/word %D.%d%d", words, chars, breaks + 1,
           average / 100, average / 10 % 10, average % 10);
  return TRUE;
}
