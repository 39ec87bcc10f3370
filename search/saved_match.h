#pragma once
// The text of the last match ($match) and of its groups, kept for the
// macro language and for replacements.
#include <cstdint>

// Copies match_length characters from match_start into match_text, then
// each group's stretch into its group text (a line end becomes 13). TRUE,
// or ABORT after "%Out of memory".
int save_match();

// The saved texts, "" when there is none; group 0 is the whole match.
const char* saved_match_text();
const char* saved_group_text(int group);
// Their lengths in bytes (0 when there is none).
int32_t saved_match_length();
int32_t saved_group_length(int group);
