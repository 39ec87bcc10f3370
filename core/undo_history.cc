/*
 * Decides which step a change lands in and keeps the byte count within the limit. undo_open_step
 * reuses the newest step while its serial equals the current turn's, and UndoTyping lets a step
 * run on by moving its serial forward before the insertion is recorded. Growth is then reported
 * through undo_step_resized, which may drop steps.
 */
#include "core/undo_history.h"

#include <algorithm>

#include "core/editor.h"

namespace {

void drop_oldest(UndoHistory& h) {
  if (h.open == &h.undo.front()) h.open = nullptr;
  h.bytes -= h.undo.front().bytes();
  // The dropped step's id names the text it left, now the oldest state undo can reach; undo_state
  // returns it once no undo step remains.
  h.base_id = h.undo.front().id;
  h.undo.pop_front();
}

void drop_redo(UndoHistory& h) {
  for (const UndoStep& s : h.redo) h.bytes -= s.bytes();
  h.redo.clear();
}

// The changes of this turn are more than the history may hold: nothing
// before them can be undone either, since undo would have to pass them.
void refuse_too_large(UndoHistory& h) {
  h.refused_origin = h.undo.empty() ? ed->undo_origin : h.undo.back().origin;
  undo_clear(h);
  h.refused_serial = ed->undo_serial;
  h.known_line = nullptr;
  ed->undo_too_large = true;
}

}  // namespace

uint64_t undo_state(const UndoHistory& h) { return h.undo.empty() ? h.base_id : h.undo.back().id; }

void undo_clear(UndoHistory& h) {
  h.open = nullptr;
  h.undo.clear();
  h.redo.clear();
  h.bytes = 0;
  // A new id differs from a saved_id taken earlier, so the cleared history does not pass for the
  // saved state.
  h.base_id = ++h.last_id;
}

void undo_next_command() {
  // Zero stands for a closed step and for no refused turn, so wrapping skips it.
  if (++ed->undo_serial == 0) ed->undo_serial = 1;
}

UndoHistory& undo_history(Buffer* bp) {
  if (!bp->undo_history) bp->undo_history = new UndoHistory;
  return *bp->undo_history;
}

void undo_release(Buffer* bp) {
  delete bp->undo_history;
  bp->undo_history = nullptr;
}

void undo_mark_saved(Buffer* bp) {
  UndoHistory* h = bp->undo_history;
  if (!h) return;
  h->saved_id = undo_state(*h);
  if (!h->undo.empty()) h->undo.back().serial = 0;
}

void undo_forget_lines(Buffer* bp) {
  if (!bp->undo_history) return;
  bp->undo_history->known_line = nullptr;
  bp->undo_history->hidden_above = -1;
}

UndoStep* undo_open_step(UndoHistory& h) {
  if (h.applying) return h.applying;
  uint32_t serial = ed->undo_serial;
  if (h.refused_serial == serial) return nullptr;
  if (!h.undo.empty() && h.undo.back().serial == serial) {
    UndoStep& top = h.undo.back();
    if (top.origin != ed->undo_origin) top.origin = StepOrigin::OTHER;
    h.open = &top;
    return &top;
  }
  drop_redo(h);
  UndoStep& s = h.undo.emplace_back();
  s.id = ++h.last_id;
  s.serial = serial;
  s.origin = ed->undo_origin;
  h.bytes += s.bytes();
  h.open = &s;
  return &s;
}

void undo_step_resized(UndoHistory& h, size_t before, size_t after) {
  h.bytes = h.bytes - before + after;
  if (h.applying || h.bytes <= UNDO_MEMORY_LIMIT) return;
  undo_trim(h, 1);
  if (h.bytes > UNDO_MEMORY_LIMIT) refuse_too_large(h);
}

void undo_trim(UndoHistory& h, size_t keep) {
  while (h.bytes > UNDO_MEMORY_LIMIT && h.undo.size() > keep) drop_oldest(h);
}

UndoTyping::UndoTyping(StepOrigin origin, bool word_char, int count)
    : buffer_(ed->current_buffer), origin_(origin), word_char_(word_char), count_(count) {
  ed->undo_origin = origin;
  UndoHistory* h = buffer_->undo_history;
  if (!h) return;
  // The rest of a paste too large to keep is not kept either: a step of
  // its own would take back only its end.
  if (origin == StepOrigin::PASTED && h->refused_origin == origin &&
      h->refused_serial + 1 == ed->undo_serial) {
    // Moving the refusal along lets it span turns: after a paste refused in turn 7, more of it in
    // turn 8 is refused as 8, and so on.
    h->refused_serial = ed->undo_serial;
    return;
  }
  if (h->undo.empty()) return;
  UndoStep& top = h->undo.back();
  // The test for 0 matters in turn 1, where a closed step would otherwise look like the turn
  // before.
  bool continues = top.origin == origin && top.serial != 0 && top.serial + 1 == ed->undo_serial;
  // A step with 19 typed characters takes one more, one with 20 does not. After "ab " a letter
  // starts a new step, while a space after "ab" joins.
  if (origin == StepOrigin::TYPED)
    continues = continues && top.typed + count <= UNDO_TYPING_LIMIT &&
                (top.last_typed_word || !word_char);
  if (continues) top.serial = ed->undo_serial;
}

UndoTyping::~UndoTyping() {
  ed->undo_origin = StepOrigin::OTHER;
  UndoHistory* h = buffer_->undo_history;
  if (!h || h->undo.empty()) return;
  UndoStep& top = h->undo.back();
  if (top.serial != ed->undo_serial || top.origin != origin_) return;
  // Capped because typed is a single byte: 250 + 10 would wrap to 4.
  top.typed = uint8_t(std::min(top.typed + count_, 255));
  top.last_typed_word = word_char_;
}
