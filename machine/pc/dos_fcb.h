#pragma once
// int 21h 29h: a file name parsed into a file control block, as DOS fills
// the two FCBs of a PSP from the first two names of a command tail.
#include <cstdint>

#include "machine/pc/memory.h"

namespace pc {

// Parses the name at `text` into the FCB's drive byte and blank-padded,
// upper-case 8 + 3 name ("*" fills with "?"). `flags` as AL: bit 0 skips
// one leading separator, bits 1 to 3 keep the FCB's drive, name or
// extension when the text gives none. `text` moves past the name. AL's
// result: 0, 1 when the name holds wildcards, FFh for an invalid drive.
uint8_t parse_fcb_name(Memory& memory, FarPtr& text, FarPtr fcb, uint8_t flags);

}  // namespace pc
