// The driver operations the core calls by name. Kept apart from the rest of
// the driver so a program that links another driver never pulls these in.
#include "display/terminal.h"
#include "platform/os2/os2_driver.h"

void set_output_pos(int row, int col) { os2_set_output_pos(row, col); }

void set_palette(const char*) {}

bool type_ahead() { return os2_type_ahead(); }
