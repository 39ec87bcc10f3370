#include <cstring>
#include <string>

#include "command/prompt.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "file/file_commands.h"
#include "file/file_transfer.h"
#include "file/platform_files.h"
#include "machine/runtime/host_paths.h"

namespace {

// Names resolve against the host directory regardless of case and of the
// separator, so two spellings of one name ("src/x.c", "SRC\x.c") are one
// file: matching them keeps a file from being edited in two buffers, where
// saving one would lose the other's changes. Only where both spellings exist
// as files of their own is each its own.
bool names_one_file(const char* loaded, const char* name) {
  std::string loaded_path, path;
  // A name on an invalid drive leads nowhere: it is compared as it stands.
  if (!runtime::host_path(loaded, loaded_path) || !runtime::host_path(name, path)) {
    loaded_path = loaded;
    path = name;
  }
  return loaded_path == path || (runtime::same_name_ignoring_case(loaded_path, path) &&
                                 !runtime::distinct_files(loaded, name));
}

Buffer* buffer_of_file(const char* name) {
  for (Buffer* bp = ed->buffer_list; bp; bp = bp->next)
    if (!(bp->flags & BF_INVISIBLE) && strcmp(bp->file_name, name) == 0) return bp;
  // A buffer without a file is no file's, whatever its empty name resolves to.
  for (Buffer* bp = ed->buffer_list; bp; bp = bp->next)
    if (!(bp->flags & BF_INVISIBLE) && bp->file_name[0] != '\0' &&
        names_one_file(bp->file_name, name))
      return bp;
  return nullptr;
}

// Shows an already loaded buffer with its dot near the middle of the window.
int show_old_buffer(Buffer* bp) {
  buffer_switch(bp);
  Window* wp = ed->current_window;
  Line* top = wp->dot_line;
  for (int i = wp->rows / 2; i > 0 && top->prev != bp->header; --i) top = top->prev;
  wp->top_line = top;
  wp->flags |= WF_MODE | WF_HARD;
  ml_write("[Old buffer]");
  return TRUE;
}

// The buffer the file goes into: a new one under a name no buffer has, or
// the existing one the user picks with an empty reply. ABORT, or none
// after "Cannot create buffer".
int choose_buffer(const char* file_name, Buffer*& chosen) {
  char name[MAX_BUFFER_NAME];
  buffer_name_from_file(name, file_name);
  while (Buffer* existing = buffer_find(name, false, 0)) {
    char reply[MAX_BUFFER_NAME];
    int status = read_plain_reply("Buffer name: ", reply, sizeof reply);
    if (status == ABORT) return ABORT;
    if (status != TRUE) {
      chosen = existing;
      return TRUE;
    }
    strcpy(name, reply);
  }
  chosen = buffer_find(name, true, 0);
  if (chosen) return TRUE;
  ml_write("Cannot create buffer");
  return FALSE;
}

// The current window moves to bp; the positions of a buffer no longer
// shown anywhere are kept in it for its next showing.
void show_in_current_window(Buffer* bp) {
  Window* wp = ed->current_window;
  Buffer* old = wp->buffer;
  if (--old->window_count == 0) {
    old->dot_line = wp->dot_line;
    old->dot_offset = wp->dot_offset;
    for (int i = 0; i < NUM_MARKS; ++i) {
      old->mark_line[i] = wp->mark_line[i];
      old->mark_offset[i] = wp->mark_offset[i];
    }
    old->first_column = wp->first_column;
  }
  ed->current_buffer = bp;
  wp->buffer = bp;
  ++bp->window_count;
  wp->top_line = wp->dot_line = bp->header->next;
  wp->dot_offset = 0;
  for (int i = 0; i < NUM_MARKS; ++i) {
    wp->mark_line[i] = nullptr;
    wp->mark_offset[i] = 0;
  }
  wp->first_column = 0;
  wp->flags |= WF_MODE | WF_HARD;
}

}  // namespace

int find_file_buffer(const char* file_name, bool lock) {
  if (!file_name_fits(file_name)) return FALSE;
  char name[MAX_FILE_NAME];
  strcpy(name, file_name);
  fold_file_name_case(name);
  if (Buffer* bp = buffer_of_file(name)) return show_old_buffer(bp);
  if (refuse_special_file(name)) return FALSE;
  Buffer* bp = nullptr;
  int status = choose_buffer(name, bp);
  if (status != TRUE) return status;
  show_in_current_window(bp);
  status = read_file_into_buffer(name, lock);
  bp->active = TRUE;
  return status;
}
