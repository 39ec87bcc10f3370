#pragma once
// undo and redo: the current buffer's changes taken back and put back, one
// command's worth at a time.
#include <cstdint>

int undo(int f, int16_t n);
int redo(int f, int16_t n);
