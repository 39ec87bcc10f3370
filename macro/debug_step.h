#pragma once
// The step-by-step prompt shown before each line while $debug is TRUE.

struct Buffer;

enum class DebugChoice {
  RUN,           // run the line (debugging may have been switched off)
  RUN_UNTRACED,  // run the line with $debug off, then debug again
  ABORT,         // stop the macro
};

DebugChoice debug_step(Buffer* bp, const char* line);
