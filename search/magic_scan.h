#pragma once
// The MAGIC search: the compiled pattern matched at each position from the
// dot on, closures greedy with backtracking semantics.
#include "search/scan_position.h"

// As plain_scan, for the compiled pattern of the direction. A resumed scan
// moves one character past an empty match first, so it always ends.
int magic_scan(int direction, Placement placement, int count);
