#pragma once
// The "#" token: reading a named buffer line by line.

// The rest of the named buffer's line at its position (at most
// MACRO_VALUE_SIZE - 1 characters) into out, and the position moves to the
// start of the next line. FALSE when there is no such buffer or its
// position is at its end.
int fetch_buffer_line(const char* name, char* out);
