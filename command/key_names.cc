/*
 * Converts between key codes and their text, leaving the parsing to parse_key_name.
 */
#include "command/key_names.h"

#include <cstring>

#include "edit/char_class.h"

KeyCode key_name_to_code(const char* name) { return parse_key_name(name, to_upper); }

namespace {

// Listed in the order parse_key_name tests the prefixes, so a printed name has them where the
// parser expects them: 0x0546 prints as ^X^F.
constexpr struct {
  KeyCode flag;
  const char* text;
} PREFIXES[] = {
    {KF_CTLX, "^X"},  {KF_ALT, "A-"},     {KF_SHIFT, "S-"},  {KF_MOUSE, "MS"},
    {KF_META, "M-"},  {KF_SPECIAL, "FN"}, {KF_CONTROL, "^"},
};

}  // namespace

char* key_code_to_name(KeyCode code, char* out) {
  out[0] = '\0';
  for (const auto& prefix : PREFIXES)
    if (code & prefix.flag) strcat(out, prefix.text);
  char* end = out + strlen(out);
  int c = code & 0xFF;
  if (c == 127) {
    strcpy(end, "^?");
  } else {
    end[0] = char(c);
    end[1] = '\0';
  }
  return out;
}
