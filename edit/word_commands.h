#pragma once
// Words and paragraphs: word motion and case, killing words, word wrap,
// paragraph filling and killing, counting words.
#include <cstdint>

#include "core/status.h"

// TRUE when the byte at the dot is a word character (FALSE at a line end).
int in_word();

int previous_word(int f, int16_t n);
int next_word(int f, int16_t n);
int end_of_word(int f, int16_t n);
int case_word_upper(int f, int16_t n);
int case_word_lower(int f, int16_t n);
int case_word_capitalize(int f, int16_t n);
int delete_next_word(int f, int16_t n);
int delete_previous_word(int f, int16_t n);
int wrap_word(int f, int16_t n);  // the default $wraphook
int fill_paragraph(int f, int16_t n);
int kill_paragraph(int f, int16_t n);
int count_words(int f, int16_t n);
