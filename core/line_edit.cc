/*
 * Changes the current buffer's text at the dot: inserts bytes, splits a line or joins two; it can
 * also set a single byte of a given line. Inserting, splitting and joining check permission and
 * get any new line before touching the text, so a refusal or lack of memory leaves it as it was.
 * Except for a line added at the end, the position fixups then redirect stored positions, and
 * replaced lines are released after that. undo_mark comes before a change and undo_follow after
 * it.
 */
#include <algorithm>
#include <cstring>

#include "command/command_loop.h"
#include "core/editor.h"
#include "core/line.h"
#include "core/position_fixup.h"
#include "core/undo_record.h"
#include "display/message_line.h"
#include "edit/motion_commands.h"

namespace {

// Room for a line that must grow to hold `needed` bytes: rounded down to a
// multiple of 16 after adding 15, but never past what 16 bits can count.
int grown_room(int needed) { return std::min((needed + 15) & ~15, MAX_LINE_LENGTH); }

bool in_view_mode() { return ed->current_buffer->modes & MD_VIEW; }

// at->prev is still needed to reach the line above, so it is overwritten last.
void link_before(Line* lp, Line* at) {
  lp->next = at;
  lp->prev = at->prev;
  at->prev->next = lp;
  at->prev = lp;
}

// Puts `to` in the ring where `from` stood.
void link_in_place_of(Line* to, Line* from) {
  to->next = from->next;
  to->prev = from->prev;
  from->prev->next = to;
  from->next->prev = to;
}

// The limit of a line's 16-bit counts, not of memory: said as such, so the
// user knows what stopped the insertion.
int line_too_long() {
  ml_write("Line too long");
  return FALSE;
}

// The n bytes of an insertion are written by fill(destination).
template <typename Fill>
int insert_at_end(int n, Fill fill) {
  Window* wp = ed->current_window;
  if (wp->dot_offset != 0) {
    ml_write("bug: linsert");
    return FALSE;
  }
  Line* lp = line_alloc(grown_room(n));
  if (!lp) return FALSE;
  Line* header = ed->current_buffer->header;
  UndoMark at = undo_mark(header);
  line_changed(WF_EDIT);
  lp->used = int16_t(n);
  fill(lp->text());
  link_before(lp, header);
  wp->dot_line = lp;
  wp->dot_offset = int16_t(n);
  // A line made at the end brings its line break with it.
  undo_record(at, UNDO_INSERT, 0, lp->text(), n, true);
  undo_follow(at, lp);
  return TRUE;
}

template <typename Fill>
int insert_at_dot(int n, Fill fill) {
  if (in_view_mode()) return refuse_in_view_mode();
  if (!allow_text_change(ed->current_buffer)) return FALSE;
  if (n == 0) return TRUE;
  if (n < 0) return FALSE;
  Window* wp = ed->current_window;
  Line* lp = wp->dot_line;
  if (n > MAX_LINE_LENGTH - lp->used) return line_too_long();
  if (lp == ed->current_buffer->header) return insert_at_end(n, fill);
  int p = wp->dot_offset;
  Line* target = lp;
  // With size 32, used 30 and n 5 the text needs 35 bytes, so a line with room for 48 takes over.
  if (lp->used + n > lp->size) {
    target = line_alloc(grown_room(lp->used + n));
    if (!target) return FALSE;
  }
  UndoMark at = undo_mark(lp);
  if (target != lp) {
    std::memcpy(target->text(), lp->text(), size_t(p));
    std::memcpy(target->text() + p + n, lp->text() + p, size_t(lp->used - p));
    target->used = int16_t(lp->used + n);
    link_in_place_of(target, lp);
  } else {
    // The tail moves up within the same line and may overlap itself, hence memmove.
    std::memmove(lp->text() + p + n, lp->text() + p, size_t(lp->used - p));
    lp->used = int16_t(lp->used + n);
  }
  line_changed(WF_EDIT);
  fill(target->text() + p);
  fixup_insert(lp, target, p, n);
  // Released only now, since fixup_insert is given lp to find the positions still on it.
  if (target != lp) line_release(lp);
  undo_record(at, UNDO_INSERT, p, target->text() + p, n, false);
  undo_follow(at, target);
  return TRUE;
}

}  // namespace

// The fill runs only once n is known to be positive and to fit, so the conversion to size_t can't
// wrap.
int line_insert(int n, int c) {
  return insert_at_dot(n, [n, c](uint8_t* to) { std::memset(to, c, size_t(n)); });
}

int line_insert_bytes(const uint8_t* bytes, int n) {
  return insert_at_dot(n, [bytes, n](uint8_t* to) { std::memcpy(to, bytes, size_t(n)); });
}

// Checks neither permission nor range: offset must lie below lp->used, and reporting the change
// through line_changed is left to the caller.
void line_set_byte(Line* lp, int offset, int c) {
  UndoMark at = undo_mark(lp);
  undo_record_change(at, offset, lp->text()[offset], uint8_t(c));
  lp->text()[offset] = uint8_t(c);
  undo_follow(at, lp);
}

// The new line takes the bytes before the dot and goes above, while lp keeps the rest: "abcdef"
// split at 2 gives "ab" over "cdef". At offset 0 the new line is empty.
int line_newline() {
  if (in_view_mode()) return refuse_in_view_mode();
  if (!allow_text_change(ed->current_buffer)) return FALSE;
  Line* lp = ed->current_window->dot_line;
  int p = ed->current_window->dot_offset;
  Line* front = line_alloc(p);
  if (!front) return FALSE;
  UndoMark at = undo_mark(lp);
  line_changed(WF_HARD);
  std::memcpy(front->text(), lp->text(), size_t(p));
  std::memmove(lp->text(), lp->text() + p, size_t(lp->used - p));
  lp->used = int16_t(lp->used - p);
  link_before(front, lp);
  fixup_split(lp, front, p);
  undo_record(at, UNDO_INSERT, p, nullptr, 0, true);
  undo_follow(at, lp, 1);
  return TRUE;
}

// Removes the break after the dot line, wherever in that line the dot is. Callers report the
// change through line_changed themselves.
int line_join() {
  if (in_view_mode()) return refuse_in_view_mode();
  if (!allow_text_change(ed->current_buffer)) return FALSE;
  Line* first = ed->current_window->dot_line;
  Line* header = ed->current_buffer->header;
  if (first == header) return FALSE;
  Line* second = first->next;
  // No line follows: an empty line is freed, one with text stays, and both count as success.
  if (second == header) {
    if (first->used == 0) line_free(first);
    return TRUE;
  }
  int u1 = first->used, u2 = second->used;
  if (u2 > MAX_LINE_LENGTH - u1) return line_too_long();
  Line* joined = first;
  // With 10 of 16 bytes used, a second line of 6 fits in place; one of 7 needs a new line of 17.
  if (u2 > first->size - u1) {
    joined = line_alloc(u1 + u2);
    if (!joined) return FALSE;
  }
  UndoMark at = undo_mark(first);
  undo_record(at, UNDO_DELETE, u1, nullptr, 0, true);
  if (joined == first) {
    std::memcpy(first->text() + u1, second->text(), size_t(u2));
    fixup_join(first, second, first, u1);
    first->used = int16_t(u1 + u2);
    first->next = second->next;
    second->next->prev = first;
    line_release(second);
  } else {
    std::memcpy(joined->text(), first->text(), size_t(u1));
    std::memcpy(joined->text() + u1, second->text(), size_t(u2));
    joined->prev = first->prev;
    joined->next = second->next;
    first->prev->next = joined;
    second->next->prev = joined;
    fixup_join(first, second, joined, u1);
    line_release(first);
    line_release(second);
  }
  undo_follow(at, joined);
  return TRUE;
}
