#pragma once
// The $wchars word-character set.

// A non-empty text makes exactly its bytes the word characters; an empty
// text restores the default set (letters, digits and the underscore).
void set_word_chars(const char* text);

inline constexpr int WORD_CHARS_TEXT_SIZE = 257;

// The bytes of the set in ascending order, or "" for the default set, into
// out (which holds WORD_CHARS_TEXT_SIZE bytes). Returns out.
const char* word_chars_text(char* out);

// The byte is a word character under the set in force.
bool is_word_char(int c);
