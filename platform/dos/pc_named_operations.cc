// The driver operations the core calls by name. Kept apart from the rest of
// the driver so a program that links another driver never pulls these in.
#include "display/terminal.h"
#include "platform/dos/pc_driver.h"

void write_row(int row, const uint8_t* text, ColorIndex fore, ColorIndex back) {
  pc_write_row(row, text, fore, back);
}

void set_palette(const char*) {}

bool type_ahead() { return pc_type_ahead(); }
