#pragma once
// A buffer's whole text replaced by a read, as a filter's output replaces
// it: a read starts a fresh history, but this one is an edit like any
// other, so it goes into the history as one change (the old lines out, the
// new ones in) instead. Made before the read, it compares the text when it
// ends and records the change if there is one; the lines narrowing hides
// must be hidden again by then.
#include <cstdint>
#include <string>

struct Buffer;
struct UndoHistory;

class UndoWholeText {
 public:
  explicit UndoWholeText(Buffer* bp);
  ~UndoWholeText();
  UndoWholeText(const UndoWholeText&) = delete;
  UndoWholeText& operator=(const UndoWholeText&) = delete;

 private:
  Buffer* buffer_;
  UndoHistory* history_;  // held aside while the read would drop it
  int32_t first_line_;    // the number of the ring's first line
  std::string old_text_;  // the ring's lines as a record's text
};
