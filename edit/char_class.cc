/*
 * Case is decided by two tables indexed by byte, where a nonzero entry both marks the letter's
 * case and gives its partner. The tables belong to the editor state, so a changed pair affects the
 * very next lookup. Values wider than a byte are judged by their low eight bits.
 */
#include "edit/char_class.h"

#include <cstring>

#include "core/editor.h"

namespace {

struct CasePair {
  uint8_t from, to;
};

// The accented letters of code page 437. Several lower-case letters have no
// upper-case form on the PC and map to themselves: they are still letters.
constexpr CasePair ACCENTED_UPPER_OF[] = {
    {0x81, 0x9A}, {0x82, 0x90}, {0x83, 0x83}, {0x84, 0x8E}, {0x85, 0x85},
    {0x86, 0x8F}, {0x87, 0x80}, {0x88, 0x88}, {0x89, 0x89}, {0x8A, 0x8A},
    {0x8B, 0x8B}, {0x8C, 0x8C}, {0x8D, 0x8D}, {0x91, 0x92}, {0x93, 0x93},
    {0x94, 0x99}, {0x95, 0x95}, {0x96, 0x96}, {0x97, 0x97}, {0x98, 0x98},
    {0xA0, 0xA0}, {0xA1, 0xA1}, {0xA2, 0xA2}, {0xA3, 0xA3}, {0xA4, 0xA5},
};
// Not the mirror of the table above: 0x83 maps to itself there and is absent here, so it counts as
// lower case only.
constexpr CasePair ACCENTED_LOWER_OF[] = {
    {0x80, 0x87}, {0x8E, 0x84}, {0x8F, 0x86}, {0x90, 0x82},
    {0x92, 0x91}, {0x99, 0x94}, {0x9A, 0x81}, {0xA5, 0xA4},
};

// Strictly rising keys prove that no byte is listed twice, so no pair silently replaces another
// when the tables are filled.
template <size_t N>
constexpr bool sorted_unique(const CasePair (&pairs)[N]) {
  for (size_t i = 1; i < N; ++i)
    if (pairs[i - 1].from >= pairs[i].from) return false;
  return true;
}
static_assert(sorted_unique(ACCENTED_UPPER_OF));
static_assert(sorted_unique(ACCENTED_LOWER_OF));

void fill_tables(CharClasses& t) {
  // Zero means "not a letter of this case". Clearing first also drops pairs set earlier by macros
  // when the tables are filled again.
  std::memset(t.upper_of, 0, sizeof t.upper_of);
  std::memset(t.lower_of, 0, sizeof t.lower_of);
  for (int c = 'a'; c <= 'z'; ++c) {
    t.upper_of[c] = uint8_t(c - 32);
    t.lower_of[c - 32] = uint8_t(c);
  }
  for (CasePair p : ACCENTED_UPPER_OF) t.upper_of[p.from] = p.to;
  for (CasePair p : ACCENTED_LOWER_OF) t.lower_of[p.from] = p.to;
}

}  // namespace

CharClasses::CharClasses() { fill_tables(*this); }

void init_char_tables() { fill_tables(*ed); }

bool is_lower(int c) { return ed->upper_of[uint8_t(c)] != 0; }
bool is_upper(int c) { return ed->lower_of[uint8_t(c)] != 0; }
bool is_letter(int c) { return is_lower(c) || is_upper(c); }
int to_upper(int c) { return is_lower(c) ? ed->upper_of[uint8_t(c)] : c; }
int to_lower(int c) { return is_upper(c) ? ed->lower_of[uint8_t(c)] : c; }

int swap_case(int c) {
  // A byte that macros have put in both tables is treated as lower case.
  if (is_lower(c)) return ed->upper_of[uint8_t(c)];
  if (is_upper(c)) return ed->lower_of[uint8_t(c)];
  return c;
}

void upper_in_place(uint8_t& c) { c = uint8_t(to_upper(c)); }
void lower_in_place(uint8_t& c) { c = uint8_t(to_lower(c)); }
void upper_in_place(char& c) { c = char(to_upper(uint8_t(c))); }
void lower_in_place(char& c) { c = char(to_lower(uint8_t(c))); }

// Sets one direction only. For a two-way pair, set_upper_pair must be called too, with the
// arguments exchanged.
void set_lower_pair(int c1, int c2) { ed->upper_of[uint8_t(c1)] = uint8_t(c2); }
void set_upper_pair(int c1, int c2) { ed->lower_of[uint8_t(c1)] = uint8_t(c2); }
