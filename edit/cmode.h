#pragma once
// C-mode typing: indentation after "{" on a new line, the re-indented "}"
// and the "#" pulled to column 0. Self-insert calls the two typed-key hooks
// only in CMODE buffers; `newline` calls c_mode_newline. The fence flash
// after ")", "}" and "]" is flash_matching_fence in edit/fences.h.
#include <cstdint>

#include "core/status.h"

// Inserts "}" n times, first re-indenting a blank line to the column of the
// line that holds the matching "{".
int c_mode_close_brace(int16_t n);

// Inserts one "#", first deleting the blanks before it when they are all
// the line holds before the dot.
int c_mode_pound();

// Splits the line at the dot; an empty new line takes the indentation of
// the nearest non-empty line above, one level deeper after a "{".
int c_mode_newline();
