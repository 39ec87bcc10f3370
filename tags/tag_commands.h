#pragma once
// The tag commands: jump from a name to its definition through the tags
// file of the current buffer's directory, on to its next definition, and
// back to where the jump started.
#include <cstdint>

int tag_word(int f, int16_t n);
int re_tag_word(int f, int16_t n);
int back_from_tag_word(int f, int16_t n);
