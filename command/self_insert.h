#pragma once
// What an unbound key does: word wrap at a space past the fill column, then
// insertion of a plain character n times (overwriting in OVER and REP mode).
#include <cstdint>

#include "command/key_code.h"

int self_insert(KeyCode c, int16_t n);
// A character that came as text (KF_LITERAL) goes in n times as
// quote-character puts it in, whatever it is, with no mode applied; only a
// carriage return, a pasted line end, breaks the line instead.
int insert_text_char(int c, int16_t n);
