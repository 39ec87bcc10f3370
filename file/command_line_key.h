#pragma once
// The "-k" option: the encryption key given on the command line. The
// argument's bytes are wiped after they are copied, so the key does not stay
// visible in process listings.
void set_command_line_key(char* key_argument);
