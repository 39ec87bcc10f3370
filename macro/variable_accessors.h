/*
 * Declares accessors that need code of their own, in the two shapes the templates in
 * variable_access.h also have: a reader fills a buffer of MACRO_VALUE_SIZE bytes, and a setter
 * takes the new value as text and returns a status. Code in variables.cc calls functions of these
 * shapes through rows of the editor variable table and passes a setter's status on to its caller,
 * so a refused change can reach the macro that asked for it.
 */
#pragma once
// The variables whose reading or setting does more than copy one field,
// by the state they show.

// The current buffer, its dot and its texts (buffer_variables.cc).
void read_cbflags(char* out);
int write_cbflags(const char* value);
void read_cbufname(char* out);
int write_cbufname(const char* value);
void read_cfname(char* out);
int write_cfname(const char* value);
void read_cmode(char* out);
int write_cmode(const char* value);
void read_curchar(char* out);
int write_curchar(const char* value);
void read_curcol(char* out);
int write_curcol(const char* value);
void read_curline(char* out);
int write_curline(const char* value);
void read_line(char* out);
int write_line(const char* value);
// No setter is declared for this one or the next two. For a table row whose write is null,
// set_variable changes nothing and returns TRUE.
void read_lwidth(char* out);
void read_kill(char* out);
void read_region(char* out);
void read_target(char* out);
int write_target(const char* value);

// Windows, screens and the terminal's area (window_variables.cc).
void read_curwidth(char* out);
int write_curwidth(const char* value);
void read_curwind(char* out);
int write_curwind(const char* value);
void read_cwline(char* out);
int write_cwline(const char* value);
void read_fcol(char* out);
int write_fcol(const char* value);
// Limits the number to a range that depends on the screen width, which the plain write_number
// template would not do.
int write_hjump(const char* value);
void read_numwind(char* out);
void read_orgcol(char* out);
int write_orgcol(const char* value);
void read_orgrow(char* out);
int write_orgrow(const char* value);
void read_pagelen(char* out);
int write_pagelen(const char* value);
void read_scrname(char* out);
// May do more than switch screens: a name that screen_lookup does not find makes a new screen.
int write_scrname(const char* value);
void read_wline(char* out);
int write_wline(const char* value);

// How things are drawn (display_variables.cc).
void read_deskcolor(char* out);
int write_deskcolor(const char* value);
int write_disphigh(const char* value);
int write_hardtab(const char* value);
int write_hscroll(const char* value);
void read_lastmesg(char* out);
int write_lastmesg(const char* value);
int write_modeflag(const char* value);
int write_palette(const char* value);
void read_pending(char* out);
int write_softtab(const char* value);
int write_sres(const char* value);
void read_tpause(char* out);
int write_tpause(const char* value);

// Searching, keys, words and the clock (search_variables.cc).
void read_match(char* out);
void read_replace(char* out);
int write_replace(const char* value);
void read_search(char* out);
int write_search(const char* value);
int write_searchpnt(const char* value);
void read_sterm(char* out);
int write_sterm(const char* value);
void read_time(char* out);
void read_wchars(char* out);
int write_wchars(const char* value);
