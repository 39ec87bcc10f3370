#include <cstdio>

#include "command/program_options.h"
#include "command/startup.h"
#include "core/editor.h"
#include "file/emergency_copies.h"
#include "machine/host/terminal_console.h"
#include "platform/os2/os2_platform.h"

int main(int argc, char** argv) {
  const int answered = answer_information_option(argc, argv, {"qw-os2", "OS/2 edition"}, stdout);
  if (answered >= 0) return answered;
  // The OS/2 driver has no mouse: the terminal keeps its own selection.
  host::OpenResult opened = host::open_terminal_console(/*mouse=*/false);
  if (!opened.console) {
    fprintf(stderr, "%s\n", opened.error.c_str());
    return 1;
  }
  os2_platform_attach(*opened.console);
  // Changed text is kept when the terminal closes or the editor is told to end.
  host::set_hangup_action(write_emergency_copies);
  editor_new(os2_terminal());
  // The console gives the terminal back when it goes out of scope.
  return editor_main(argc, argv);
}
