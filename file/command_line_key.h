#pragma once
// The "-k" option: the encryption key given on the command line.
struct Buffer;

// Takes the key (the text after "-k"; at most 127 characters are used) in
// the form set-encryption-key stores it, then wipes the argument's bytes so
// the key does not stay visible in process listings.
void set_command_line_key(char* key_argument);
// Files named after the option: CRYPT mode and the key, when one was given.
void apply_command_line_key(Buffer* bp);
