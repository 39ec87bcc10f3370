#pragma once
// The names of the buffer modes as the mode line shows them: name i belongs
// to mode bit i (MD_WRAP is bit 0).
#include "core/buffer.h"

inline constexpr const char* MODE_NAMES[NUM_MODES] = {
    "WRAP", "CMODE", "SPELL", "EXACT", "VIEW", "OVER", "MAGIC", "CRYPT", "ASAVE", "REP",
};
static_assert(MD_REP == 1u << (NUM_MODES - 1));
