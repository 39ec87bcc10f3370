#pragma once
// One run of a macro buffer as its directives see it (buffer_run.cc and
// directives.cc).
#include "macro/loop_blocks.h"

struct Buffer;
struct Line;

struct MacroRun {
  Buffer* bp;
  LoopBlock* blocks;
  Line* line;          // the line being run
  Line* next;          // where the run goes on; jumps change it
  bool ended = false;  // !return, or a condition without a value: the run ends with TRUE
};

// Stops the run at its line: the buffer's dot and its windows' dots go to
// the line, the message is reported there, and status is returned.
int fail_at_line(MacroRun& run, const char* message, int status = FALSE);

enum DirectiveKind : int {
  D_IF, D_ELSE, D_ENDIF, D_GOTO, D_RETURN, D_ENDM, D_WHILE, D_ENDWHILE, D_BREAK, D_FORCE,
};

struct Directive {
  const char* name;  // written after "!"
  DirectiveKind kind;
  // Runs the directive with current_line_rest after its word: TRUE to go
  // on (a jump sets run.next), else the failure, already reported.
  int (*perform)(MacroRun& run);
};

// The first directive, in table order, whose name the text after "!"
// begins with (so !ifx is !if); none if none.
const Directive* find_directive(const char* text);
