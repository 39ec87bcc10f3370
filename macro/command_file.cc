#include "core/editor.h"
#include "file/file_commands.h"
#include "macro/macro_line.h"
#include "macro/scoped_setting.h"

// The buffer is a new one under a name no buffer has, so a buffer the user
// is editing under the file's name is never emptied for the run.
//
// The buffer is current only while the file is read, and no window shows
// it: the current window's dot is still in the other buffer. $readhook does
// not run for that read, since a hook that edits text would edit through
// that dot with the wrong buffer's lines.
int run_command_file(const char* file_name) {
  char name[MAX_BUFFER_NAME];
  buffer_name_from_file(name, file_name);
  make_buffer_name_unique(name);
  Buffer* bp = buffer_find(name, true, 0);
  if (!bp) return FALSE;
  bp->modes = MD_VIEW;
  int status;
  {
    ScopedSetting<KeyBinding> no_hook(ed->readhook, KeyBinding{});
    ScopedSetting<Buffer*> reading(ed->current_buffer, bp);
    status = read_file_into_buffer(file_name, false);
  }
  if (status != TRUE) return status;
  status = run_macro_buffer(bp);
  if (status == TRUE && bp->window_count == 0) buffer_delete(bp);
  return status;
}
