#pragma once
// Each buffer's history of text changes, kept for undo and redo. The text
// primitives record every change they make; a step gathers the changes of
// one command-loop turn, so whatever a command does (a macro, a replace, a
// fill) goes back in one piece.
//
// Positions are line numbers counted from the first line of the whole
// buffer (hidden lines of a narrowing included) and byte offsets, valid in
// the text as it stood when the change was made. Undoing a step applies the
// inverse of its changes, last first, each in the text its change left.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "core/chunked_list.h"

struct Buffer;
struct Line;

// The most bytes of changed text a buffer's history keeps (a step counting
// its own size too); the oldest steps go first.
inline constexpr size_t UNDO_MEMORY_LIMIT = 10'000'000;
// Typed characters that one step gathers at most.
inline constexpr int UNDO_TYPING_LIMIT = 20;

// In a record's text, a line break is UNDO_BREAK; a text byte that is
// UNDO_BREAK or UNDO_ESCAPE stands behind an UNDO_ESCAPE.
inline constexpr uint8_t UNDO_BREAK = 13;
inline constexpr uint8_t UNDO_ESCAPE = 0x10;

enum UndoKind : uint8_t {
  UNDO_INSERT,  // the text went in at the position
  UNDO_DELETE,  // the text went out from the position
  UNDO_CHANGE,  // bytes were replaced in place: the text holds old, new pairs
};

// A record's text runs from its start to the next record's (or the end of
// the step's text): appending to the last record is appending to the text.
struct UndoRecord {
  int32_t line;        // line number of the position, the first line being 1
  int32_t text_start;  // where its text starts in the step's text
  int16_t offset;      // byte offset of the position
  UndoKind kind;
};

// How a step came about: self-inserted and pasted characters go on filling
// the step of the turn before.
enum class StepOrigin : uint8_t { OTHER, TYPED, PASTED };

struct UndoStep {
  ChunkedList<UndoRecord> records;
  std::string text;          // the records' texts, one after another
  uint64_t id = 0;           // names the text state the step leaves
  uint32_t serial = 0;       // the command turn that records into it; 0 once closed
  StepOrigin origin = StepOrigin::OTHER;
  uint8_t typed = 0;         // characters typed into it
  bool last_typed_word = false;  // the last of them was a word character
  // While the last record is an insertion: where it ends, for joining the
  // next one to it, and how many of its bytes stand on that last line.
  // end_line is -1 otherwise.
  int32_t end_line = -1;
  int32_t end_offset = 0;
  int32_t end_run = 0;

  // What the step counts toward the history's limit: the changed text it
  // keeps, and its own size, so that many small steps are bounded as surely
  // as a few large ones. Its records come on top: at most one for each byte
  // of its text, and one more.
  size_t bytes() const { return sizeof(UndoStep) + text.size(); }
};

struct UndoHistory {
  std::deque<UndoStep> undo;  // oldest first; the back is undone next
  std::deque<UndoStep> redo;  // the back is redone next
  size_t bytes = 0;           // what the steps of both hold
  uint64_t last_id = 0;       // the newest id given out
  uint64_t base_id = 0;       // the state before the oldest undo step
  uint64_t saved_id = 0;      // the state last read or saved
  uint32_t refused_serial = 0;  // the turn whose changes were too large to keep
  StepOrigin refused_origin = StepOrigin::OTHER;  // how that turn's changes came about
  UndoStep* applying = nullptr;  // while undoing or redoing: where its changes go
  // The step of the last recorded change, while it is the newest undo
  // step; the usual change goes on into it without looking further.
  UndoStep* open = nullptr;

  // A line whose number is known, so that the next change near it finds
  // its own line number in a few steps. None after the ring changed
  // behind the history's back.
  Line* known_line = nullptr;
  int32_t known_number = 0;
  int32_t hidden_above = -1;  // lines narrowing hides above the ring; -1: not counted
};

// The text state the history stands at.
uint64_t undo_state(const UndoHistory& h);

// Starts the next command turn: changes from now on make a new step.
void undo_next_command();
// The history of bp, made when first needed.
UndoHistory& undo_history(Buffer* bp);
// Drops bp's history: its text starts over (emptied, or read afresh).
void undo_release(Buffer* bp);
// bp's text is now what its file holds; a step ends here, so that undo can
// come back to exactly this text.
void undo_mark_saved(Buffer* bp);
// Lines were linked or unlinked without the primitives (narrowing, lines
// appended at the end): the known line may no longer be in the ring.
void undo_forget_lines(Buffer* bp);

// Drops every step: nothing before now can be undone or redone.
void undo_clear(UndoHistory& h);

// The step the current buffer's changes go into now, or none while they
// are not kept (a step too large to keep).
UndoStep* undo_open_step(UndoHistory& h);
// A step went from `before` to `after` bytes: keeps the history within its
// limit by dropping the oldest steps, or all of them when the step being
// recorded is too large by itself. The step may be gone afterwards.
void undo_step_resized(UndoHistory& h, size_t before, size_t after);
// Drops the oldest undo steps, keeping the newest `keep`, while the history
// holds too much.
void undo_trim(UndoHistory& h, size_t keep);

// Self-inserted characters join the step of the turn before while they
// continue it: typed ones up to UNDO_TYPING_LIMIT and until a word begins
// after other characters, pasted ones (text that came as text) all of
// them. Made around the insertion.
class UndoTyping {
 public:
  UndoTyping(StepOrigin origin, bool word_char, int count);
  ~UndoTyping();
  UndoTyping(const UndoTyping&) = delete;
  UndoTyping& operator=(const UndoTyping&) = delete;

 private:
  Buffer* buffer_;
  StepOrigin origin_;
  bool word_char_;
  int count_;
};
