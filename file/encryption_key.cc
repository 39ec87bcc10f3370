#include <cstring>

#include "command/prompt.h"
#include "core/editor.h"
#include "display/message_line.h"
#include "file/cipher.h"
#include "file/command_line_key.h"

namespace {

// A key is kept enciphered by itself; the plain text never stays behind.
void store_key(char* dest, char* plain) {
  cipher(nullptr, 0);
  cipher(reinterpret_cast<uint8_t*>(plain), int32_t(strlen(plain)));
  strcpy(dest, plain);
  explicit_bzero(plain, strlen(plain));
}

}  // namespace

int set_encryption_key(int, int16_t) {
  char key[MAX_CRYPT_KEY] = "";
  bool shown = ed->disinp;
  ed->disinp = false;
  int status = read_plain_reply("Encryption String: ", key, sizeof key);
  ed->disinp = shown;
  if (status != TRUE) {
    explicit_bzero(key, sizeof key);
    return status;
  }
  store_key(ed->current_buffer->crypt_key, key);
  ml_write(" ");
  return TRUE;
}

int prepare_cipher() {
  ed->cipher_on = false;
  Buffer* bp = ed->current_buffer;
  if (!(bp->modes & MD_CRYPT)) return TRUE;
  if (bp->crypt_key[0] == '\0') {
    int status = set_encryption_key(FALSE, 1);
    if (status != TRUE) return status;
  }
  ed->cipher_on = true;
  // Deciphering the stored key gives the typed one back, enciphering it
  // again restores crypt_key, and leaves the state seeded by the key.
  uint8_t* key = reinterpret_cast<uint8_t*>(bp->crypt_key);
  int32_t length = int32_t(strlen(bp->crypt_key));
  cipher(nullptr, 0);
  cipher(key, length);
  cipher(nullptr, 0);
  cipher(key, length);
  return TRUE;
}

void set_command_line_key(char* key_argument) {
  char key[MAX_CRYPT_KEY];
  size_t length = strnlen(key_argument, MAX_CRYPT_KEY - 1);
  memcpy(key, key_argument, length);
  key[length] = '\0';
  explicit_bzero(key_argument, strlen(key_argument));
  store_key(ed->command_line_key, key);
  ed->command_line_key_given = true;
}

void apply_command_line_key(Buffer* bp) {
  if (!ed->command_line_key_given) return;
  bp->modes |= MD_CRYPT;
  strcpy(bp->crypt_key, ed->command_line_key);
}
