#include "core/undo_record.h"

#include <cstring>

#include "core/editor.h"
#include "core/line.h"
#include "core/undo_lines.h"

namespace {

bool needs_escape(uint8_t c) { return c == UNDO_BREAK || c == UNDO_ESCAPE; }

void append_text(std::string& text, const uint8_t* bytes, int n, bool line_break) {
  for (int i = 0; i < n; ++i) {
    if (needs_escape(bytes[i])) text += char(UNDO_ESCAPE);
    text += char(bytes[i]);
  }
  if (line_break) text += char(UNDO_BREAK);
}

// Typing and then rubbing out what was typed, in one step, leaves the step
// as if neither had happened: the bytes come off the end of the insertion.
bool takes_back_insertion(UndoStep& s, int32_t line, int offset, const uint8_t* bytes, int n) {
  UndoRecord& last = s.records.back();
  if (last.kind != UNDO_INSERT || s.end_line != line || s.end_offset != offset + n) return false;
  int32_t on_end_line = s.end_line == last.line ? s.end_offset - last.offset : s.end_offset;
  if (on_end_line < n) return false;
  const char* tail = s.text.data() + s.text.size() - n;
  for (int i = 0; i < n; ++i)
    if (needs_escape(bytes[i]) || uint8_t(tail[i]) != bytes[i]) return false;
  s.text.resize(s.text.size() - size_t(n));
  last.length -= n;
  s.end_offset -= n;
  if (last.length == 0) {
    s.records.pop_back();
    s.end_line = -1;  // nothing to join the next insertion to
  }
  return true;
}

bool joins_last(const UndoStep& s, UndoKind kind, int32_t line, int offset) {
  const UndoRecord& last = s.records.back();
  if (last.kind != kind) return false;
  if (kind == UNDO_INSERT) return s.end_line == line && s.end_offset == offset;
  return kind == UNDO_DELETE && last.line == line && last.offset == offset;
}

UndoRecord& new_record(UndoStep& s, UndoKind kind, int32_t line, int offset) {
  s.records.push_back({line, int32_t(s.text.size()), 0, int16_t(offset), kind});
  return s.records.back();
}

void add_to_step(UndoStep& s, UndoKind kind, int32_t line, int offset, const uint8_t* bytes, int n,
                 bool line_break) {
  if (kind == UNDO_DELETE && !line_break && n > 0 && !s.records.empty() &&
      takes_back_insertion(s, line, offset, bytes, n))
    return;
  bool joined = !s.records.empty() && joins_last(s, kind, line, offset);
  UndoRecord& r = joined ? s.records.back() : new_record(s, kind, line, offset);
  append_text(s.text, bytes, n, line_break);
  r.length += n + (line_break ? 1 : 0);
  if (kind != UNDO_INSERT) return;
  s.end_line = line_break ? line + 1 : line;
  s.end_offset = line_break ? 0 : offset + n;
}

}  // namespace

UndoMark undo_mark(Line* lp) {
  Buffer* bp = ed->current_buffer;
  UndoHistory& h = undo_history(bp);
  if (!h.applying && h.refused_serial == ed->undo_serial) {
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

void undo_record(const UndoMark& at, UndoKind kind, int offset, const uint8_t* bytes, int n,
                 bool line_break) {
  if (!at.history) return;
  UndoStep* s = undo_open_step(*at.history);
  if (!s) return;
  size_t before = s->bytes();
  add_to_step(*s, kind, at.line, offset, bytes, n, line_break);
  undo_step_resized(*at.history, before, s->bytes());
}

void undo_record_change(const UndoMark& at, int offset, uint8_t old_byte, uint8_t new_byte) {
  if (!at.history) return;
  UndoStep* s = undo_open_step(*at.history);
  if (!s) return;
  size_t before = s->bytes();
  bool joined = !s->records.empty() && s->records.back().kind == UNDO_CHANGE &&
                s->records.back().line == at.line &&
                s->records.back().offset + s->records.back().length == offset;
  UndoRecord& r = joined ? s->records.back() : new_record(*s, UNDO_CHANGE, at.line, offset);
  s->text += char(old_byte);
  s->text += char(new_byte);
  ++r.length;
  undo_step_resized(*at.history, before, s->bytes());
}

void undo_record_lines(const UndoMark& at, Line* first, int32_t count) {
  UndoMark line_at = at;
  for (Line* lp = first; count-- > 0; lp = lp->next, ++line_at.line)
    undo_record(line_at, UNDO_INSERT, 0, lp->text(), lp->used, true);
}

void undo_follow(const UndoMark& at, Line* lp, int below) {
  if (!at.history) return;
  at.history->known_line = lp;
  at.history->known_number = at.line + below;
}
