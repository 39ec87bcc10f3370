#pragma once
// All input: keys, yes/no questions and replies typed on the message line.
// While a command runs from a macro line (command_line_mode), the questions,
// replies and binding keys take the line's next argument instead of asking.
#include <cstdint>

#include "command/key_code.h"
#include "core/buffer.h"
#include "core/status.h"

enum CompletionKind { COMPLETE_BUFFER = 0, COMPLETE_COMMAND = 1, COMPLETE_FILE = 2 };

// Reply sizes of the completing prompts, terminator included.
inline constexpr int COMMAND_NAME_REPLY_SIZE = 128;
inline constexpr int BUFFER_NAME_REPLY_SIZE = MAX_BUFFER_NAME;

// One raw key: the pushed-back key, the playing keyboard macro, or the
// terminal (recorded while a macro records; that key becomes $lastkey).
KeyCode next_raw_key();
// One key code, assembled from the driver's special-key sequence; control
// characters become KF_CONTROL plus the character XOR 64, except in text
// (KF_LITERAL), which keeps its character as it came.
KeyCode read_key();
// A whole command key: a key bound to meta-prefix or ctlx-prefix is folded
// with the key after it.
KeyCode read_command_key();
// The key argument of the binding commands: one key when single, else a
// whole command key; from a macro line, the argument read as a key name.
KeyCode read_binding_key(bool single);
int key_to_char(KeyCode k);
// A function, cursor, Alt, mouse or prefixed key: it has no character to put
// into a reply, so the line editors refuse it.
bool key_has_no_character(KeyCode k);
KeyCode char_to_key(int c);

// Asks "question [y/n]? ": TRUE for y or Y, ABORT for the abort key, else
// FALSE. From a macro line: TRUE for an argument beginning with y or Y.
int ask_yes_no(const char* question);
// The line editor: TRUE for a non-empty reply, FALSE for an empty one,
// ABORT when aborted. size counts the terminating zero.
int read_reply(const char* prompt, char* buffer, int size, KeyCode terminator);
// The plain reply: read_reply ending on Enter; from a macro line, the
// argument (TRUE even when empty, FALSE when it has no value).
int read_plain_reply(const char* prompt, char* buffer, int size);
// The same, ending on the caller's terminator (searches pass $sterm).
int read_reply_until(const char* prompt, char* buffer, int size, KeyCode terminator);
// The completing reader; returns its own reply buffer (valid until the next
// call), the default, or none when aborted. size counts the terminator.
const char* read_reply_with_completion(const char* prompt, const char* default_reply,
                                       CompletionKind kind, int size);
// The three completing prompts: the buffer of that name (created when
// create is set), the command of that name, the file name typed; none when
// aborted or not found.
Buffer* prompt_buffer_name(const char* prompt, const char* default_name, bool create);
CommandFunction prompt_command_name(const char* prompt);
const char* prompt_file_name(const char* prompt, int size = MAX_FILE_NAME);
// Write a string on the message line only while $discmd (or $disinp) is TRUE.
void echo_if_discmd(const char* s);
void echo_if_disinp(const char* s);
