#pragma once
// The "-s" option: search forward for the pattern in the first buffer shown
// at start-up. Status of the search.
int command_line_search(const char* pattern);
