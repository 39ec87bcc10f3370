/*
 * Asks for file names, calls the transfer functions that do the reading and writing, and then
 * settles the state of the buffer and window. The commands that prompt for a name check restricted
 * mode first, so a refused command asks nothing. After a write, the changed flag, the undo
 * history's saved mark and the mode lines are updated only on success; a failed write leaves the
 * buffer marked as changed.
 */
#include "file/file_commands.h"

#include <cstring>

#include "command/command_loop.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "core/string_copy.h"
#include "display/message_line.h"
#include "display/update.h"
#include "file/file_transfer.h"

namespace {

// Replies hold more than a file name may, so that an overlong name from a
// macro or the completing reader arrives whole and is refused, not cut.
constexpr int NAME_REPLY_SIZE = 256;

// The file name typed at a completing prompt, copied out of the reader's
// buffer; false when the prompt was aborted.
bool ask_file_name(const char* prompt, char (&name)[NAME_REPLY_SIZE]) {
  const char* reply = prompt_file_name(prompt, NAME_REPLY_SIZE);
  if (!reply) return false;
  copy_bounded(name, reply, NAME_REPLY_SIZE - 1);
  return true;
}

int write_named(const char* prompt, const char* mode) {
  char name[NAME_REPLY_SIZE];
  int status = read_plain_reply(prompt, name, sizeof name);
  if (status != TRUE) return status;
  status = write_buffer_to_file(name, mode);
  if (status != TRUE) return status;
  Buffer* bp = ed->current_buffer;
  // Only a whole write makes the named file the buffer's own. After an append the buffer keeps its
  // earlier file name and disk stamp.
  if (mode[0] == 'w') {
    strcpy(bp->file_name, name);
    stamp_from_file_name(bp);
  }
  bp->flags &= uint8_t(~BF_CHANGED);
  undo_mark_saved(bp);
  update_mode_lines();
  return TRUE;
}

// True means stop, so callers can join it to a condition with &&. Any answer but TRUE, an abort
// included, counts as a refusal.
bool refuse_unless_confirmed(const char* question) {
  if (ask_yes_no(question) == TRUE) return false;
  ml_write("[Aborted]");
  return true;
}

}  // namespace

int read_file(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  char name[NAME_REPLY_SIZE];
  if (!ask_file_name("Read file", name)) return FALSE;
  return read_file_into_buffer(name, false);
}

int insert_file(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  if (ed->current_buffer->modes & MD_VIEW) return refuse_in_view_mode();
  char name[NAME_REPLY_SIZE];
  if (!ask_file_name("Insert file", name)) return FALSE;
  Window* wp = ed->current_window;
  // The file's lines go in between this line and the dot line, so afterwards before->next is the
  // first inserted line. For a dot on the buffer's first line this is the header, which works the
  // same way.
  Line* before = wp->dot_line->prev;
  int status = insert_file_at_dot(name);
  if (ed->yankflag) {
    wp->dot_line = before->next;
    wp->dot_offset = 0;
  }
  return status;
}

int find_file(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  char name[NAME_REPLY_SIZE];
  if (!ask_file_name("Find file", name)) return FALSE;
  return find_file_buffer(name, false);
}

int view_file(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  char name[NAME_REPLY_SIZE];
  if (!ask_file_name("View file", name)) return FALSE;
  int status = find_file_buffer(name, false);
  // The mode goes to the buffer the window shows after the call, which may not be the one that was
  // current before. With any other status, such as the FALSE for a new file, view mode is not set.
  if (status == TRUE) {
    ed->current_window->buffer->modes |= MD_VIEW;
    update_mode_lines();
  }
  return status;
}

int write_file(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  return write_named("Write file: ", "w");
}

int append_file(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  return write_named("Append file: ", "a");
}

int save_file(int, int16_t) {
  Buffer* bp = ed->current_buffer;
  if (bp->modes & MD_VIEW) return refuse_in_view_mode();
  // An unchanged buffer counts as saved: nothing is written, and a missing file name is not
  // reported.
  if (!(bp->flags & BF_CHANGED)) return TRUE;
  if (bp->file_name[0] == '\0') {
    ml_write("No file name");
    return FALSE;
  }
  if ((bp->flags & BF_TRUNCATED) && refuse_unless_confirmed("Truncated file..write it out"))
    return FALSE;
  if ((bp->flags & BF_NARROWED) && refuse_unless_confirmed("Narrowed Buffer..write it out"))
    return FALSE;
  // Another program's change would be lost without a word.
  if (changed_on_disk(bp) && refuse_unless_confirmed("File changed on disk, overwrite"))
    return FALSE;
  int status = write_buffer_to_file(bp->file_name, "w");
  if (status == TRUE) {
    bp->flags &= uint8_t(~BF_CHANGED);
    undo_mark_saved(bp);
    // The stamp is renewed after the write, so that the next save compares the disk with the file
    // as written here.
    stamp_from_file_name(bp);
    update_mode_lines();
  }
  return status;
}

int change_file_name(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  char name[NAME_REPLY_SIZE];
  int status = read_plain_reply("Name: ", name, sizeof name);
  // An abort keeps the old name, while an empty reply goes on as an empty name, which leaves the
  // buffer without a file.
  if (status == ABORT) return ABORT;
  if (status != TRUE) name[0] = '\0';
  // This must come before the strcpy, because the reply can be longer than file_name has room for.
  if (!file_name_fits(name)) return FALSE;
  Buffer* bp = ed->current_buffer;
  strcpy(bp->file_name, name);
  bp->disk.known = false;  // another file: nothing is known of it
  update_mode_lines();
  bp->modes &= uint16_t(~MD_VIEW);
  return TRUE;
}
