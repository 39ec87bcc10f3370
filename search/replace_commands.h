#pragma once
// Replacing every match from the dot on, with or without asking.
#include <cstdint>

int replace_string(int f, int16_t n);
int query_replace_string(int f, int16_t n);
