#pragma once
// The commands that change and describe key bindings.
#include <cstdint>

int bind_to_key(int f, int16_t n);
int unbind_key(int f, int16_t n);
int describe_key(int f, int16_t n);
int macro_to_key(int f, int16_t n);
