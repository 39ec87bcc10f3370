#pragma once
// What the text primitives tell the current buffer's undo history. A
// primitive marks the line it is about to change (which finds the line's
// number while the line still stands), records the change, and names the
// line its change left at the marked number, so that the next change finds
// its number at once.
#include <cstdint>

#include "core/undo_history.h"

struct UndoMark {
  UndoHistory* history;  // none while the history keeps no changes
  int32_t line;          // the marked line's number
};

// Marks lp, a line of the current buffer's ring or its header.
UndoMark undo_mark(Line* lp);
// n bytes, then a line break when `line_break`, went in (or out) at the
// offset of the marked line.
void undo_record(const UndoMark& at, UndoKind kind, int offset, const uint8_t* bytes, int n,
                 bool line_break);
// The byte at the offset of the marked line is being replaced.
void undo_record_change(const UndoMark& at, int offset, uint8_t old_byte, uint8_t new_byte);
// `count` whole lines from `first` went in just above the marked line.
void undo_record_lines(const UndoMark& at, Line* first, int32_t count);
// lp now stands `below` lines under the marked line's number.
void undo_follow(const UndoMark& at, Line* lp, int below = 0);
