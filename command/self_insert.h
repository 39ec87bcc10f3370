#pragma once
// What an unbound key does: word wrap at a space past the fill column, then
// insertion of a plain character n times (overwriting in OVER and REP mode).
#include <cstdint>

#include "command/key_code.h"

int self_insert(KeyCode c, int16_t n);
