#include <cstring>

#include "command/command_loop.h"
#include "core/editor.h"
#include "core/line.h"
#include "core/undo_record.h"
#include "display/message_line.h"
#include "file/cipher.h"
#include "file/file_commands.h"
#include "file/file_io.h"
#include "file/file_transfer.h"

namespace {

// Windows of the current screen on the buffer start again at its top.
void show_from_top(Buffer* bp) {
  for (Window* wp = ed->window_list; wp; wp = wp->next) {
    if (wp->buffer != bp) continue;
    wp->top_line = wp->dot_line = bp->header->next;
    wp->dot_offset = 0;
    for (int i = 0; i < NUM_MARKS; ++i) {
      wp->mark_line[i] = nullptr;
      wp->mark_offset[i] = 0;
    }
    wp->flags |= WF_MODE | WF_HARD;
  }
}

// Appends every line of the open file to the buffer; the status that ended
// the read.
int append_lines(Buffer* bp, int32_t& count) {
  int status;
  while ((status = file_get_line()) == FIO_OK) {
    if (!buffer_append_bytes(bp, reinterpret_cast<const char*>(ed->file_line),
                             ed->file_line_length))
      return FIO_NO_MEMORY;
    ++count;
  }
  return status;
}

}  // namespace

int read_file_into_buffer(const char* file_name, bool) {
  if (!file_name_fits(file_name)) return FALSE;
  char name[MAX_FILE_NAME];
  strcpy(name, file_name);  // the caller may pass the buffer's own file name
  Buffer* bp = ed->current_buffer;
  if (refuse_special_file(name)) {
    // The buffer's own file (one named on the command line, read when first
    // shown): its text is not in the buffer, so a save must ask first.
    if (strcmp(bp->file_name, name) == 0) bp->flags |= BF_TRUNCATED;
    return FALSE;
  }
  int status = buffer_clear(bp);
  if (status != TRUE) return status;
  // A fresh read replaces all the text, so an earlier truncation is gone.
  bp->flags &= uint8_t(~(BF_INVISIBLE | BF_CHANGED | BF_TRUNCATED));
  bp->lf_line_ends = false;
  bp->disk.known = false;
  strcpy(bp->file_name, name);
  run_binding(ed->readhook, FALSE, 1);
  status = prepare_cipher();
  if (status != TRUE) return status;
  ed->term.kbd_close();
  int result = FALSE;
  if (file_open_read(name) != FIO_OK) {
    // An existing file that cannot be read is no new file: a save must not
    // replace it unasked, so the buffer counts as truncated.
    if (report_unreadable(name))
      bp->flags |= BF_TRUNCATED;
    else
      ml_write("[New file]");
  } else {
    ml_write("[Reading file]");
    stamp_from_open_file(bp);
    int32_t count = 0;
    int end = append_lines(bp, count);
    bp->lf_line_ends = ed->first_line_end == LineEnd::BARE_LF;
    file_close();
    report_line_count(end, "Read", count);
    result = end == FIO_ERROR ? FALSE : TRUE;
  }
  ed->term.kbd_open();
  show_from_top(bp);
  return result;
}

int insert_file_at_dot(const char* file_name) {
  if (!file_name_fits(file_name) || refuse_special_file(file_name)) return FALSE;
  Buffer* bp = ed->current_buffer;
  Window* wp = ed->current_window;
  bp->flags = uint8_t((bp->flags | BF_CHANGED) & ~BF_INVISIBLE);
  if (file_open_read(file_name) != FIO_OK) {
    if (!report_unreadable(file_name)) ml_write("[No such file]");
    return FALSE;
  }
  ml_write("[Inserting file]");
  // A missing key is asked for before the keyboard is closed, so that it
  // is read hidden like any key.
  int status = prepare_cipher();
  if (status != TRUE) {
    file_close();
    return status;
  }
  ed->term.kbd_close();
  // The new lines go in after the line before the dot, one after another.
  Line* before = wp->dot_line->prev;
  UndoMark at = undo_mark(wp->dot_line);
  wp->dot_line = before;
  wp->dot_offset = 0;
  for (int i = 0; i < NUM_MARKS; ++i) {
    wp->mark_line[i] = before;
    wp->mark_offset[i] = 0;
  }
  int32_t count = 0;
  int end;
  while ((end = file_get_line()) == FIO_OK) {
    Line* lp = line_alloc(ed->file_line_length);
    if (!lp) {
      end = FIO_NO_MEMORY;
      break;
    }
    memcpy(lp->text(), ed->file_line, size_t(ed->file_line_length));
    Line* after = wp->dot_line;
    lp->prev = after;
    lp->next = after->next;
    after->next->prev = lp;
    after->next = lp;
    wp->dot_line = lp;
    ++count;
  }
  file_close();
  ed->term.kbd_open();
  undo_record_lines(at, before->next, count);
  undo_follow(at, wp->dot_line->next, count);
  wp->mark_line[0] = wp->mark_line[0]->next;
  report_line_count(end, "Inserted", count);
  wp->dot_line = wp->dot_line->next;
  wp->dot_offset = 0;
  for (Window* other = ed->window_list; other; other = other->next)
    if (other->buffer == bp) other->flags |= WF_MODE | WF_HARD;
  bp->dot_line = wp->dot_line;
  bp->dot_offset = 0;
  for (int i = 0; i < NUM_MARKS; ++i) {
    bp->mark_line[i] = wp->mark_line[i];
    bp->mark_offset[i] = wp->mark_offset[i];
  }
  bp->first_column = wp->first_column;
  return end == FIO_ERROR ? FALSE : TRUE;
}
