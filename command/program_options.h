#pragma once
// The two arguments a program answers before it takes the terminal, so
// that they work without one: --help lists the command-line options and
// --version names the program.
#include <cstdio>

struct ProgramEdition {
  const char* program;  // the command's name, as the usage line shows it
  const char* name;     // which edition it is
};

// When an argument is --help or --version, writes the answer to `out` and
// gives the exit status (0); otherwise -1 and nothing is written.
int answer_information_option(int argc, char** argv, const ProgramEdition& edition, FILE* out);
