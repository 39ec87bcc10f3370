#pragma once
// The row writer: how changed virtual rows reach the terminal. Each program
// links one: qw the whole-row writer, qw-os2 the comparing writer.

// Allocates whatever the writer keeps beside the virtual screen; false when
// memory runs out.
bool row_writer_init();
// The terminal has just been cleared: the writer's view of the row is blank.
void row_writer_forget(int row);
// Writes virtual row `row` and clears its VF_CHANGED.
void row_writer_write(int row);
