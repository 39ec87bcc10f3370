/*
 * Answers --help and --version by writing to the caller's stream, using only the arguments, the
 * edition and the fixed option table, never the editor's state. The scan returns an exit status at
 * the first match, or -1 to let the caller carry on.
 */
#include "command/program_options.h"

#include <cstring>

#include "core/version.h"

namespace {

// One row per option the command line takes, in the order the usage lists them.
constexpr const char* OPTION_ROWS[][2] = {
    {"-c", "files named after it may be changed (ends -v)"},
    {"-e", "run the startup file error.cmd after the arguments"},
    {"-gLINE, +LINE", "go to that line of the first file"},
    {"-iNAME VALUE", "set the variable NAME to VALUE"},
    {"-kKEY", "files named after it are encrypted with KEY (CRYPT mode)"},
    {"-r", "restricted: no file, directory, tag, program or command-file commands"},
    {"-sPATTERN", "search the first file for PATTERN"},
    {"-v", "files named after it are view-only (VIEW mode)"},
    {"@FILE", "run FILE as the startup file instead of qw.rc"},
    {"--help", "show this list and exit"},
    {"--version", "show the name and version and exit"},
};

void print_help(const ProgramEdition& edition, FILE* out) {
  fprintf(out, "usage: %s [options] [files...]\n\n", edition.program);
  fprintf(out, "%s %s, %s. Options (letters in either case):\n", PROGRAM_NAME, PROGRAM_VERSION,
          edition.name);
  // The option is padded to 15 columns, so a longer one would push its meaning out of line;
  // "-gLINE, +LINE" takes 13.
  for (const auto& [option, meaning] : OPTION_ROWS) fprintf(out, "  %-15s %s\n", option, meaning);
  fputs("\nQuit with ^X^C. Environment: QW_ESCDELAY (ms an Escape waits, default 30),\n"
        "QW_NOMOUSE=1 (no mouse reports).\n",
        out);
}

}  // namespace

int answer_information_option(int argc, char** argv, const ProgramEdition& edition, FILE* out) {
  // Starts past the program's name. The first match wins: "--version --help" prints only the
  // version, and options before it are not acted on.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      print_help(edition, out);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      fprintf(out, "%s %s (%s, %s)\n", PROGRAM_NAME, PROGRAM_VERSION, edition.program, edition.name);
      return 0;
    }
  }
  return -1;
}
