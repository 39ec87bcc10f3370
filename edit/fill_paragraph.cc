#include <memory>
#include <new>

#include "command/command_loop.h"
#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "edit/motion_commands.h"
#include "edit/reflow.h"
#include "edit/word_commands.h"

namespace {

// Lines first..end (exclusive) are a paragraph worth filling: they lie in the
// ring before the header and hold some text.
bool paragraph_has_text(Line* first, Line* end) {
  Line* header = ed->current_buffer->header;
  bool text = false;
  for (Line* lp = first; lp != end; lp = lp->next) {
    if (lp == header) return false;
    text = text || lp->used > 0;
  }
  return text;
}

int move_back(int32_t count) {
  while (count > 0) {
    int16_t step = int16_t(count < 32000 ? count : 32000);
    int status = backward_character(FALSE, step);
    if (status != TRUE) return status;
    count -= step;
  }
  return TRUE;
}

int insert_text(const uint8_t* text, int32_t length) {
  for (int32_t i = 0; i < length; ++i) {
    int status = text[i] == 13 ? line_newline() : line_insert(1, text[i]);
    if (status != TRUE) return status;
  }
  return TRUE;
}

}  // namespace

int fill_paragraph(int, int16_t) {
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  // The paragraph's lines are freed before the primitives refill it.
  if (!allow_text_change(ed->current_buffer)) return FALSE;
  if (ed->fillcol == 0) {
    ml_write("No fill column set");
    return FALSE;
  }
  Window* wp = ed->current_window;
  Line* dot_line = wp->dot_line;
  int dot_offset = wp->dot_offset;
  next_paragraph(FALSE, 1);
  Line* end = wp->dot_line->next;
  previous_paragraph(FALSE, 1);
  Line* first = wp->dot_line;
  if (!paragraph_has_text(first, end)) {
    wp->dot_line = dot_line;
    wp->dot_offset = int16_t(dot_offset);
    return TRUE;
  }

  int32_t total = 0;
  for (Line* lp = first; lp != end; lp = lp->next) total += lp->used + 1;
  std::unique_ptr<uint8_t[]> text(new (std::nothrow) uint8_t[total + 100]);
  if (!text) {
    ml_write("%%Out of memory");
    return FALSE;
  }

  // Line breaks become single spaces; from_dot counts the bytes from the
  // dot to the paragraph's end, by which the dot finds its byte again.
  int32_t length = 0;
  int32_t from_dot = 0;
  line_changed(WF_HARD);
  for (Line* lp = first; lp != end;) {
    for (int i = 0; i < lp->used; ++i) text[length++] = lp->text()[i];
    text[length++] = ' ';
    if (lp == dot_line)
      from_dot = lp->used - dot_offset + 1;
    else if (from_dot > 0)
      from_dot += lp->used + 1;
    Line* next = lp->next;
    line_free(lp);
    lp = next;
  }
  --length;  // the last line's break stays a break
  reflow(text.get(), length, ed->fillcol);

  // A paragraph that ends the buffer gets no empty line after it.
  bool at_buffer_end = end == ed->current_buffer->header;
  int status = insert_text(text.get(), length);
  if (status == TRUE && !at_buffer_end) status = line_newline();
  if (status == TRUE) status = move_back(at_buffer_end && from_dot > 0 ? from_dot - 1 : from_dot);
  if (wp->first_column != 0) {
    wp->first_column = 0;
    wp->flags |= WF_HARD | WF_MODE | WF_MOVE;
  }
  return status;
}
