#include <string>

#include "command/help_commands.h"
#include "command/startup_search.h"
#include "core/editor.h"
#include "core/window_commands.h"
#include "display/message_line.h"
#include "display/update.h"
#include "file/file_commands.h"

namespace {

constexpr char HELP_BUFFER[] = "quenwick.hlp";
constexpr char HELP_FILE[] = "qw.hlp";

}  // namespace

// A buffer under the help's own name wins over the file, so a user can
// keep a help text of their own in one. Reading the help file is no file
// command: it works in restricted mode too.
int help(int, int16_t) {
  Buffer* existing = buffer_find(HELP_BUFFER, false, 0);
  std::string file_name;
  if (!existing) {
    const char* found = find_startup_file(HELP_FILE, false);
    if (!found) {
      ml_write("[Help file is not online]");
      return FALSE;
    }
    file_name = found;
  }
  if (split_current_window(FALSE, 1) != TRUE) return FALSE;
  int status = existing ? buffer_switch(existing) : find_file_buffer(file_name.c_str(), false);
  if (status != TRUE) return status;
  Buffer* shown = ed->current_buffer;
  shown->modes |= MD_VIEW;
  shown->flags |= BF_INVISIBLE;
  update_mode_lines();
  return TRUE;
}
