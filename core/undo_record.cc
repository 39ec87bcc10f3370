/*
 * Turns marked changes into records and text in the open step. A mark carries the line's number
 * and the history, which is null when nothing is kept; the functions that record through a mark
 * then do nothing. A change extends the last record, takes back inserted bytes or starts a record.
 * The growth goes to undo_step_resized, except on a short path that adjusts the byte count itself.
 */
#include "core/undo_record.h"

#include "core/editor.h"
#include "core/line.h"
#include "core/undo_lines.h"

namespace {

bool needs_escape(uint8_t c) { return c == UNDO_BREAK || c == UNDO_ESCAPE; }

void append_text(std::string& text, const uint8_t* bytes, int n, bool line_break) {
  for (int i = 0; i < n; ++i) {
    // The escape keeps text bytes apart from real breaks: a line holding 'a' and byte 13 becomes
    // 'a', 0x10, 13, and then a bare 13 for its break.
    if (needs_escape(bytes[i])) text += char(UNDO_ESCAPE);
    text += char(bytes[i]);
  }
  if (line_break) text += char(UNDO_BREAK);
}

// An insertion goes on from where the last one ended; a deletion at the
// same place as the last one (deleting forward) goes on with its bytes.
bool joins_last(const UndoStep& s, UndoKind kind, int32_t line, int offset) {
  if (s.records.empty()) return false;
  const UndoRecord& last = s.records.back();
  // end_line is -1 unless the last record is an insertion, so its kind needs no check here.
  if (kind == UNDO_INSERT) return s.end_line == line && s.end_offset == offset;
  return kind == UNDO_DELETE && last.kind == UNDO_DELETE && last.line == line &&
         last.offset == offset;
}

void add_to_step(UndoStep& s, UndoKind kind, int32_t line, int offset, const uint8_t* bytes, int n,
                 bool line_break) {
  if (kind == UNDO_DELETE && !line_break && undo_take_back_insertion(s, line, offset, bytes, n))
    return;
  if (!joins_last(s, kind, line, offset)) undo_start_record(s, kind, line, offset);
  append_text(s.text, bytes, n, line_break);
  if (kind != UNDO_INSERT) return;
  // The insertion now ends at the start of the next line. With end_run at 0, only bytes added
  // after the break can be taken back.
  if (line_break) {
    ++s.end_line;
    s.end_offset = 0;
    s.end_run = 0;
  } else {
    s.end_offset += n;
    s.end_run += n;
  }
}

}  // namespace

UndoMark undo_find_mark(Line* lp) {
  Buffer* bp = ed->current_buffer;
  UndoHistory& h = undo_history(bp);
  if (!h.applying && h.refused_serial == ed->undo_serial) {
    // undo_follow ignores a null history, so a known line kept through unrecorded changes would go
    // stale.
    h.known_line = nullptr;
    return {nullptr, 0};
  }
  int32_t number = undo_number_of(h, bp, lp);
  if (number < 0) {
    // Not in the ring: the history cannot say where the change is, and
    // steps that miss a change must not be undone.
    undo_clear(h);
    h.known_line = nullptr;
    return {nullptr, 0};
  }
  return {&h, number};
}

void undo_add_record(const UndoMark& at, UndoKind kind, int offset, const uint8_t* bytes, int n,
                     bool line_break) {
  if (!at.history) return;
  UndoHistory& h = *at.history;
  if (UndoStep* open = undo_open_step_of_turn(h);
      open && !line_break && h.bytes + size_t(n) <= UNDO_MEMORY_LIMIT && undo_plain_bytes(bytes, n)) {
    // A replacement's deletion and insertion: plain bytes, a record each.
    bool joined = joins_last(*open, kind, at.line, offset);
    if (!joined) undo_start_record(*open, kind, at.line, offset);
    open->text.append(reinterpret_cast<const char*>(bytes), size_t(n));
    if (kind == UNDO_INSERT) {
      open->end_offset = offset + n;
      open->end_run = joined ? open->end_run + n : n;
    }
    // The limit was checked above, so nothing needs trimming and the count is raised directly.
    h.bytes += size_t(n);
    return;
  }
  UndoStep* s = undo_open_step(h);
  if (!s) return;
  // Taken after opening, which has already counted a new step's own size in h.bytes.
  size_t before = s->bytes();
  add_to_step(*s, kind, at.line, offset, bytes, n, line_break);
  undo_step_resized(h, before, s->bytes());
}

void undo_record_change(const UndoMark& at, int offset, uint8_t old_byte, uint8_t new_byte) {
  if (!at.history) return;
  UndoStep* s = undo_open_step(*at.history);
  if (!s) return;
  size_t before = s->bytes();
  // Pairs of bytes: the last change record ends where its pairs do.
  bool joined = !s->records.empty() && s->records.back().kind == UNDO_CHANGE &&
                s->records.back().line == at.line &&
                s->records.back().offset + int32_t(s->text.size() - s->records.back().text_start) / 2 ==
                    offset;
  // Each pair covers one byte of the line: a record at offset 5 with 4 bytes of text covers 5 and
  // 6, so a change at 7 joins it.
  if (!joined) undo_start_record(*s, UNDO_CHANGE, at.line, offset);
  s->text += char(old_byte);
  s->text += char(new_byte);
  undo_step_resized(*at.history, before, s->bytes());
}

void undo_encode_lines(Line* first, Line* end, std::string& out) {
  for (Line* lp = first; lp != end; lp = lp->next) append_text(out, lp->text(), lp->used, true);
}

void undo_record_replaced_lines(UndoHistory& h, int32_t line, const std::string& old_text,
                                const std::string& new_text) {
  UndoStep* s = undo_open_step(h);
  if (!s) return;
  size_t before = s->bytes();
  // The deletion comes first, so that undoing, last change first, takes the new lines out before
  // the old ones return to the same place.
  undo_start_record(*s, UNDO_DELETE, line, 0);
  s->text += old_text;
  undo_start_record(*s, UNDO_INSERT, line, 0);
  s->text += new_text;
  s->end_line = -1;  // nothing joins whole lines taken from a file
  undo_step_resized(h, before, s->bytes());
}

void undo_record_lines(const UndoMark& at, Line* first, int32_t count) {
  // Each line goes in below the one before: three lines marked at 10 are recorded at 10, 11 and
  // 12. Each starts where the last insertion ended, so they can share one record.
  UndoMark line_at = at;
  for (Line* lp = first; count-- > 0; lp = lp->next, ++line_at.line)
    undo_record(line_at, UNDO_INSERT, 0, lp->text(), lp->used, true);
}
