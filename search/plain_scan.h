#pragma once
// The plain search: a Boyer-Moore-Horspool scan for search_pattern over the
// buffer's line ring, folding case outside EXACT mode.
#include <cstdint>

#include "search/scan_position.h"

// Rebuilds reversed_pattern and both skip tables from search_pattern.
void build_skip_tables();

// Finds the count-th match in the direction from the dot (each further
// match is looked for from the end of the one before); the dot goes to the
// last one found. TRUE, FALSE when no (further) match, ABORT when the match
// could not be saved.
int plain_scan(int direction, Placement placement, int count);
// The same with the case fold given, for callers that scan many times.
int plain_scan_folded(int direction, Placement placement, int count, const CaseFold& cf);
