/*
 * Sets the buffer's history aside while the object lives and encodes the ring's lines before and
 * after, so that equal texts add no step.
 */
#include "core/undo_whole_text.h"

#include "core/editor.h"
#include "core/undo_lines.h"
#include "core/undo_record.h"

UndoWholeText::UndoWholeText(Buffer* bp) : buffer_(bp), history_(&undo_history(bp)) {
  first_line_ = undo_first_number(*history_, bp);
  undo_encode_lines(bp->header->next, bp->header, old_text_);
  bp->undo_history = nullptr;
}

UndoWholeText::~UndoWholeText() {
  undo_release(buffer_);  // changes the read made to a history of its own
  buffer_->undo_history = history_;
  // The ring may have been refilled, so the line known before the read cannot be relied on.
  history_->known_line = nullptr;
  history_->hidden_above = -1;
  std::string new_text;
  undo_encode_lines(buffer_->header->next, buffer_->header, new_text);
  if (new_text != old_text_) undo_record_replaced_lines(*history_, first_line_, old_text_, new_text);
}
