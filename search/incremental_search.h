#pragma once
// Searching while the pattern is typed.
#include <cstdint>

int incremental_search(int f, int16_t n);
int reverse_incremental_search(int f, int16_t n);
