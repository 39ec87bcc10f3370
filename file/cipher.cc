#include "file/cipher.h"

#include "core/editor.h"

namespace {

// The cipher's fixed values. Every file enciphered so far depends on them:
// they must never change.
constexpr uint32_t KEY_MASK = 0x07FFFFFF;      // clears the top five bits
constexpr int FIELD_SHIFT = 27;                // the 2-bit field at bits 27-28
constexpr uint32_t FIELD_MASK = 0x3;
constexpr uint32_t OLD_TEST_BIT = 0x04000000;  // older variant: bit 26 ...
constexpr uint32_t OLD_XOR = 0x0A3C5E71;       // ... selects this XOR
constexpr uint16_t SALT_LIMIT = 29573;
constexpr uint32_t KEY_FACTOR = 11;
constexpr int PRINTABLE_FIRST = 32, PRINTABLE_LAST = 126;
constexpr int PRINTABLE_COUNT = PRINTABLE_LAST - PRINTABLE_FIRST + 1;

uint8_t cipher_byte(uint8_t c, bool old_variant) {
  uint32_t& key = ed->cipher_key;
  if (old_variant) {
    key &= KEY_MASK;
    if (key & OLD_TEST_BIT) key ^= OLD_XOR;
  } else {
    key ^= (key >> FIELD_SHIFT) & FIELD_MASK;
    key &= KEY_MASK;
  }
  int k = int(key % PRINTABLE_COUNT);
  int shifted = (k - (c - PRINTABLE_FIRST)) % PRINTABLE_COUNT;
  if (shifted < 0) shifted += PRINTABLE_COUNT;
  uint8_t out = uint8_t(shifted + PRINTABLE_FIRST);
  if (++ed->cipher_salt >= SALT_LIMIT) ed->cipher_salt = 0;
  // c and its substitute enter symmetrically, so enciphering and
  // deciphering move the state alike.
  uint32_t d = old_variant ? uint32_t(c) + out : uint32_t(c ^ out);
  key = key * KEY_FACTOR + d + ed->cipher_salt;
  return out;
}

}  // namespace

void cipher(uint8_t* text, int32_t length) {
  if (!text) {
    ed->cipher_key = uint32_t(length);
    ed->cipher_salt = uint16_t(length);
    return;
  }
  bool old_variant = ed->oldcrypt;
  for (int32_t i = 0; i < length; ++i)
    if (text[i] >= PRINTABLE_FIRST && text[i] <= PRINTABLE_LAST)
      text[i] = cipher_byte(text[i], old_variant);
}
