#pragma once
// Matching of the fence pairs () {} [].
#include <cstdint>

#include "core/status.h"
#include "edit/text_cursor.h"

int goto_matching_fence(int f, int16_t n);

// Run by self-insert after a closing fence c (")", "}" or "]") has been
// inserted: when the opening fence is among the lines the window shows, the
// cursor rests on it for $tpause screen updates. The dot does not move; TRUE.
int flash_matching_fence(int c);

// The flash's search: the opening fence matching the closing fence c just
// before the dot, from the window's top line down. False when none is there.
bool find_fence_in_window(int c, TextCursor* match);
