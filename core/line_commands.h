#pragma once
// The commands of the line layer: yanking the kill buffer, inserting spaces
// before the dot and killing whole lines.
#include <cstdint>

#include "core/status.h"

int yank(int f, int16_t n);
int insert_space(int f, int16_t n);
int delete_line(int f, int16_t n);
