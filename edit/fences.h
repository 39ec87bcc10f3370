#pragma once
// Matching of the fence pairs () {} [].
#include <cstdint>

#include "core/status.h"

int goto_matching_fence(int f, int16_t n);

// Run by self-insert after a closing fence c (")", "}" or "]") has been
// inserted: when the opening fence is among the lines the window shows, the
// cursor rests on it for $tpause screen updates. The dot does not move; TRUE.
int flash_matching_fence(int c);
