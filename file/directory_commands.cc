/*
 * Lists files in a pop-up buffer and changes the working directory. The "File List" buffer is
 * emptied and refilled on each use, and is popped up only once every name is in.
 */
#include <string>

#include "command/command_loop.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "core/line.h"
#include "display/message_line.h"
#include "file/file_commands.h"
#include "file/platform_files.h"
#include "machine/runtime/directory.h"

int show_files(int, int16_t) {
  char pattern[128];
  int status = read_plain_reply("Directory to show: ", pattern, sizeof pattern);
  if (status == ABORT) return ABORT;
  // A status other than TRUE or ABORT means an empty pattern, not a failure.
  if (status != TRUE) pattern[0] = '\0';
  Buffer* list = buffer_find("File List", true, 0);
  if (!list || buffer_clear(list) != TRUE) {
    ml_write("Can not display file list");
    return FALSE;
  }
  ml_write("[Building File List]");
  for (const char* name = list_first_file(pattern); name; name = list_next_file())
    if (!buffer_append_line(list, name)) return FALSE;
  window_popup(list);
  ml_erase();
  return TRUE;
}

int change_working_directory(int, int16_t) {
  if (ed->restricted_mode) return refuse_restricted();
  const char* reply = prompt_file_name("New directory", 256);
  if (reply && reply[0]) {
    std::string path = reply;
    change_directory(path.c_str());
  }
  // The directory is queried afresh, so the message is right even if the change failed or the
  // reply was empty.
  std::string current;
  bool known = runtime::current_directory(current);
  ml_write("Current directory = %s", known ? current.c_str() : "?");
  return TRUE;
}
