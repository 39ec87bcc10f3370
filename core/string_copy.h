#pragma once
// Copies of C strings, for the fixed-size name and text fields the editor
// state keeps: one cut to fit, or one on the heap.
#include <cstddef>

// Copies at most n characters of src into dst (which holds n + 1) and
// always terminates it.
char* copy_bounded(char* dst, const char* src, size_t n);
char* duplicate_string(const char* s);  // heap copy, or none on failure
