#include <cstdio>

#include "command/program_options.h"
#include "command/startup.h"
#include "core/editor.h"
#include "file/emergency_copies.h"
#include "machine/host/terminal_console.h"
#include "platform/dos/pc_platform.h"

int main(int argc, char** argv) {
  const int answered = answer_information_option(argc, argv, {"qw", "PC/DOS edition"}, stdout);
  if (answered >= 0) return answered;
  host::OpenResult opened = host::open_terminal_console(/*mouse=*/true);
  if (!opened.console) {
    fprintf(stderr, "%s\n", opened.error.c_str());
    return 1;
  }
  pc_platform_attach(*opened.console);
  // Changed text is kept when the terminal closes or the editor is told to end.
  host::set_hangup_action(write_emergency_copies);
  editor_new(pc_terminal());
  // The console gives the terminal back when it goes out of scope.
  return editor_main(argc, argv);
}
