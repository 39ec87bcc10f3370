#pragma once
// The search commands: ask for a pattern and hunt, or hunt again for the
// remembered one.
#include <cstdint>

int search_forward(int f, int16_t n);
int search_reverse(int f, int16_t n);
int hunt_forward(int f, int16_t n);
int hunt_backward(int f, int16_t n);
