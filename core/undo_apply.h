#pragma once
// Undoing and redoing a step of the current buffer's history: its changes
// are reverted through the text primitives, newest first, and what they do
// is recorded as the step that goes the other way.

enum UndoOutcome {
  UNDO_DONE,               // the text is as it was before (or after) the step
  UNDO_NOTHING,            // no step to take
  UNDO_OUTSIDE_NARROWING,  // the step touches lines narrowing hides; nothing changed
  UNDO_FAILED,             // a primitive failed and said so; the history is dropped
  UNDO_LOST,               // the text is not what the history says; the history is dropped
};

// Takes back the newest step (with `redo`, puts back the newest one taken
// back) and leaves the dot where its first change was (its last, for
// redo). The buffer counts as unchanged when its text is back at what was
// last read or saved.
UndoOutcome undo_apply(bool redo);
