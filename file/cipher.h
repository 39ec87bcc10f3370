#pragma once
// The file cipher: a stream cipher over the 95 printable characters, so an
// enciphered file stays a text file with its line structure. The same call
// enciphers and deciphers.
#include <cstdint>

// With no text, resets the state from length (every caller passes 0).
// Otherwise runs over length bytes in place, advancing the state once for
// each printable byte; other bytes pass unchanged and leave it alone.
void cipher(uint8_t* text, int32_t length);

// Key entry: the typed key, run through a fresh cipher over itself, is what
// a buffer keeps in crypt_key.
int set_encryption_key(int f, int16_t n);
// Sets up the cipher for the current buffer's transfer: off unless the
// buffer is in CRYPT mode; asks for a key when it has none.
int prepare_cipher();
