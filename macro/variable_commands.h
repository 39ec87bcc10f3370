#pragma once
// The commands that set, show and list variables.
#include <cstdint>

int set(int f, int16_t n);                 // set (^XA)
int display(int f, int16_t n);             // display (^XG)
int describe_variables(int f, int16_t n);  // describe-variables
