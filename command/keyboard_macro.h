#pragma once
// The keyboard macro commands. Recording and playback themselves happen in
// next_raw_key (command/prompt.h).
#include <cstdint>

int begin_macro(int f, int16_t n);
int end_macro(int f, int16_t n);
int execute_macro(int f, int16_t n);
