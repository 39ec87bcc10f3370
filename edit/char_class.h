#pragma once
// Letters and their case for the PC character set (code page 437), through
// two tables that start-up fills and macros may change. Every case decision
// in the editor goes through here.
#include <cstdint>

struct CharClasses {
  // Nonzero: the byte is a lower-case letter and this is its upper case.
  uint8_t upper_of[256];
  // Nonzero: the byte is an upper-case letter and this is its lower case.
  uint8_t lower_of[256];

  CharClasses();  // the code page 437 tables
};

bool is_lower(int c);
bool is_upper(int c);
bool is_letter(int c);
int to_upper(int c);
int to_lower(int c);
int swap_case(int c);
void upper_in_place(uint8_t& c);
void lower_in_place(uint8_t& c);
void upper_in_place(char& c);
void lower_in_place(char& c);
void init_char_tables();
// c1 becomes a lower-case letter whose upper case is c2 (none when c2 is 0).
void set_lower_pair(int c1, int c2);
// c1 becomes an upper-case letter whose lower case is c2 (none when c2 is 0).
void set_upper_pair(int c1, int c2);
