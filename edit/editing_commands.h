#pragma once
// Small editing commands: tabs and their conversion, line breaks and
// indentation, deletion, transposition and quoting, typed strings, modes and
// colours, the fill column, the position report and the message line.
#include <cstdint>

#include "core/status.h"

int set_fill_column(int f, int16_t n);
int buffer_position(int f, int16_t n);
int transpose_characters(int f, int16_t n);
int quote_character(int f, int16_t n);
int handle_tab(int f, int16_t n);

// Each of these three serves two command names: detab-line and
// detab-region, entab-line and entab-region, trim-line and trim-region.
int detab_line(int f, int16_t n);
int entab_line(int f, int16_t n);
int trim_line(int f, int16_t n);

int open_line(int f, int16_t n);
int toggle_over_mode(int f, int16_t n);
int newline(int f, int16_t n);
int newline_and_indent(int f, int16_t n);
int delete_blank_lines(int f, int16_t n);
int delete_next_character(int f, int16_t n);
int delete_previous_character(int f, int16_t n);
int kill_to_end_of_line(int f, int16_t n);

int add_mode(int f, int16_t n);
int delete_mode(int f, int16_t n);
int add_global_mode(int f, int16_t n);
int delete_global_mode(int f, int16_t n);

int insert_string(int f, int16_t n);
int overwrite_string(int f, int16_t n);
int clear_message_line(int f, int16_t n);
int write_message(int f, int16_t n);  // also named print

// The one way to change $hardtab: a width below 1 is refused (FALSE) and the
// old width kept, so the column arithmetic never divides by zero.
int set_hard_tab(int16_t width);
