#include "machine/pc/dos_fcb.h"

#include <cctype>
#include <cstring>

namespace pc {
namespace {

bool separator(uint8_t c) { return c != 0 && std::strchr(":.;,=+", c); }

bool terminator(uint8_t c) {
  return c <= ' ' || std::strchr(".\"/\\[]:|<>+=;,", c);
}

// Fills `width` bytes of the field from the text; true when a wildcard was
// in it. The field is left alone when the text has no characters for it
// and `keep` is set.
bool fill_field(Memory& memory, FarPtr& text, uint8_t* field, int width, bool keep) {
  if (terminator(*memory.at(text)) && keep) return false;
  std::memset(field, ' ', size_t(width));
  bool wild = false;
  for (int i = 0; !terminator(*memory.at(text)); ++text.off) {
    const uint8_t c = *memory.at(text);
    if (i >= width) continue;
    if (c == '*') {
      std::memset(field + i, '?', size_t(width - i));
      i = width;
      wild = true;
      continue;
    }
    wild |= c == '?';
    field[i++] = uint8_t(std::toupper(c));
  }
  return wild;
}

}  // namespace

uint8_t parse_fcb_name(Memory& memory, FarPtr& text, FarPtr fcb, uint8_t flags) {
  auto skip_blanks = [&] {
    while (*memory.at(text) == ' ' || *memory.at(text) == '\t') ++text.off;
  };
  skip_blanks();
  if ((flags & 0x01) && separator(*memory.at(text))) {
    ++text.off;
    skip_blanks();
  }
  uint8_t* record = memory.at(fcb);
  uint8_t result = 0;
  const uint8_t first = *memory.at(text);
  if (std::isalpha(first) && memory.at(text)[1] == ':') {
    const uint8_t drive = uint8_t(std::toupper(first) - 'A' + 1);
    record[0] = drive;
    if (drive != 3) result = 0xFF;  // the one drive is C:
    text.off += 2;
  } else if (!(flags & 0x02)) {
    record[0] = 0;
  }
  bool wild = fill_field(memory, text, record + 1, 8, flags & 0x04);
  if (*memory.at(text) == '.') {
    ++text.off;
    wild |= fill_field(memory, text, record + 9, 3, false);
  } else if (!(flags & 0x08)) {
    std::memset(record + 9, ' ', 3);
  }
  if (result == 0xFF) return result;
  return wild ? 1 : 0;
}

}  // namespace pc
