#pragma once
// What the text primitives tell the current buffer's undo history. A
// primitive marks the line it is about to change (which finds the line's
// number while the line still stands), records the change, and names the
// line its change left at the marked number, so that the next change finds
// its number at once.
//
// Every typed character and every byte of a replacement comes this way, so
// the usual cases (the line is the known one or the one after it; plain
// bytes going on with the insertion the open step ends with, or taking it
// back) are decided inline below, and the rest is left to undo_record.cc.
#include <cstdint>

#include "core/editor.h"
#include "core/line.h"
#include "core/undo_history.h"

struct UndoMark {
  UndoHistory* history;  // none while the history keeps no changes
  int32_t line;          // the marked line's number
};

// Marks lp, a line of the current buffer's ring or its header.
inline UndoMark undo_mark(Line* lp);
// n bytes, then a line break when `line_break`, went in (or out) at the
// offset of the marked line.
inline void undo_record(const UndoMark& at, UndoKind kind, int offset, const uint8_t* bytes, int n,
                        bool line_break);
// The byte at the offset of the marked line is being replaced.
void undo_record_change(const UndoMark& at, int offset, uint8_t old_byte, uint8_t new_byte);
// `count` whole lines from `first` went in just above the marked line.
void undo_record_lines(const UndoMark& at, Line* first, int32_t count);
// lp now stands `below` lines under the marked line's number.
inline void undo_follow(const UndoMark& at, Line* lp, int below = 0);

// The lines from first up to end as a record's text, appended to out.
void undo_encode_lines(Line* first, Line* end, std::string& out);
// Whole lines from `line` on were replaced: old_text went out, new_text
// came in, both as undo_encode_lines makes them.
void undo_record_replaced_lines(UndoHistory& h, int32_t line, const std::string& old_text,
                                const std::string& new_text);

// The cases the inline ones leave: a line found by walking, a record to
// start, a step to open, text to escape, the limit to keep, an undo being
// applied.
UndoMark undo_find_mark(Line* lp);
void undo_add_record(const UndoMark& at, UndoKind kind, int offset, const uint8_t* bytes, int n,
                     bool line_break);

inline bool undo_plain_bytes(const uint8_t* bytes, int n) {
  for (int i = 0; i < n; ++i)
    if (bytes[i] == UNDO_BREAK || bytes[i] == UNDO_ESCAPE) return false;
  return true;
}

// Typing and then rubbing out what was typed, in one step, leaves the step
// as if neither had happened: the n bytes before the end of the last
// insertion come off it. An insertion taken back whole stays, empty, for
// the typing that follows.
inline bool undo_take_back_insertion(UndoStep& s, int32_t line, int offset, const uint8_t* bytes,
                                     int n) {
  if (n <= 0 || s.end_line != line || s.end_offset != offset + n || s.end_run < n ||
      !undo_plain_bytes(bytes, n))
    return false;
  size_t kept = s.text.size() - size_t(n);
  const char* tail = s.text.data() + kept;
  for (int i = 0; i < n; ++i)  // mostly one byte: no call to compare it
    if (uint8_t(tail[i]) != bytes[i]) return false;
  s.text.resize(kept);
  s.end_offset -= n;
  s.end_run -= n;
  return true;
}

// The step this turn's changes go into, when it is open already.
inline UndoStep* undo_open_step_of_turn(UndoHistory& h) {
  UndoStep* s = h.open;
  return s && s->serial == ed->undo_serial && s->origin == ed->undo_origin ? s : nullptr;
}

inline UndoMark undo_mark(Line* lp) {
  UndoHistory* h = ed->current_buffer->undo_history;
  if (h && h->known_line && h->refused_serial != ed->undo_serial) {
    if (h->known_line == lp) return {h, h->known_number};
    // A search or a line motion most often leaves the next change a line down.
    if (h->known_line->next == lp && h->known_line != ed->current_buffer->header) {
      h->known_line = lp;
      return {h, ++h->known_number};
    }
  }
  return undo_find_mark(lp);
}

// A record left empty by typing taken back is used again rather than kept:
// a step has no more records than bytes of text, and one more.
inline void undo_start_record(UndoStep& s, UndoKind kind, int32_t line, int offset) {
  UndoRecord record{line, int32_t(s.text.size()), int16_t(offset), kind};
  if (!s.records.empty() && s.records.back().text_start == record.text_start)
    s.records.back() = record;
  else
    s.records.push_back(record);
  s.end_line = kind == UNDO_INSERT ? line : -1;
  s.end_offset = offset;
  s.end_run = 0;
}

inline void undo_record_insertion(const UndoMark& at, int offset, const uint8_t* bytes, int n) {
  UndoHistory* h = at.history;
  if (!h) return;
  UndoStep* s = undo_open_step_of_turn(*h);
  if (s && s->end_line == at.line && s->end_offset == offset &&
      h->bytes + size_t(n) <= UNDO_MEMORY_LIMIT && undo_plain_bytes(bytes, n)) {
    if (n == 1)
      s->text.push_back(char(bytes[0]));  // a typed character: no call to copy it
    else
      s->text.append(reinterpret_cast<const char*>(bytes), size_t(n));
    s->end_offset += n;
    s->end_run += n;
    h->bytes += size_t(n);
    return;
  }
  undo_add_record(at, UNDO_INSERT, offset, bytes, n, false);
}

inline void undo_record_deletion(const UndoMark& at, int offset, const uint8_t* bytes, int n) {
  UndoHistory* h = at.history;
  if (!h) return;
  UndoStep* s = undo_open_step_of_turn(*h);
  if (s && undo_take_back_insertion(*s, at.line, offset, bytes, n)) {
    h->bytes -= size_t(n);
    return;
  }
  undo_add_record(at, UNDO_DELETE, offset, bytes, n, false);
}

inline void undo_record(const UndoMark& at, UndoKind kind, int offset, const uint8_t* bytes, int n,
                        bool line_break) {
  if (line_break)
    undo_add_record(at, kind, offset, bytes, n, true);
  else if (kind == UNDO_INSERT)
    undo_record_insertion(at, offset, bytes, n);
  else
    undo_record_deletion(at, offset, bytes, n);
}

inline void undo_follow(const UndoMark& at, Line* lp, int below) {
  if (!at.history) return;
  at.history->known_line = lp;
  at.history->known_number = at.line + below;
}
