#pragma once
// Greedy filling of a paragraph held as one run of text.
#include <cstdint>

// Turns blanks of text[0..length) into line breaks (byte 13) so that no line
// passes fill_column columns unless a single word is longer. Tabs advance
// to the next multiple of 8. Bytes are only replaced, never moved.
void reflow(uint8_t* text, int32_t length, int fill_column);
