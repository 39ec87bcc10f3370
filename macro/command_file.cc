#include "core/editor.h"
#include "file/file_commands.h"
#include "macro/macro_line.h"

// The buffer is a new one under a name no buffer has, so a buffer the user
// is editing under the file's name is never emptied for the run.
int run_command_file(const char* file_name) {
  char name[MAX_BUFFER_NAME];
  buffer_name_from_file(name, file_name);
  make_buffer_name_unique(name);
  Buffer* bp = buffer_find(name, true, 0);
  if (!bp) return FALSE;
  bp->modes = MD_VIEW;
  Buffer* previous = ed->current_buffer;
  ed->current_buffer = bp;
  int status = read_file_into_buffer(file_name, false);
  ed->current_buffer = previous;
  if (status != TRUE) return status;
  status = run_macro_buffer(bp);
  if (status == TRUE && bp->window_count == 0) buffer_delete(bp);
  return status;
}
