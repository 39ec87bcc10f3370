#pragma once
// Commands that move the dot without changing text, the mark commands, and
// the column operations they share with the rest of the editor.
#include <cstdint>

#include "core/status.h"
#include "edit/columns.h"

int forward_character(int f, int16_t n);
int backward_character(int f, int16_t n);
int beginning_of_line(int f, int16_t n);
int end_of_line(int f, int16_t n);
int next_line(int f, int16_t n);
int previous_line(int f, int16_t n);
int goto_line(int f, int16_t n);
int beginning_of_file(int f, int16_t n);
int end_of_file(int f, int16_t n);
int beginning_of_screen(int f, int16_t n);
int end_of_screen(int f, int16_t n);
int next_page(int f, int16_t n);
int previous_page(int f, int16_t n);
int next_paragraph(int f, int16_t n);
int previous_paragraph(int f, int16_t n);

int set_mark(int f, int16_t n);
int remove_mark(int f, int16_t n);
int exchange_point_and_mark(int f, int16_t n);
int goto_mark(int f, int16_t n);
