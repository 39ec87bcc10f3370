#pragma once
// All input: keys, yes/no questions and replies typed on the message line.
#include <cstdint>

#include "command/key_code.h"
#include "core/status.h"

struct Buffer;

enum CompletionKind { COMPLETE_BUFFER = 0, COMPLETE_COMMAND = 1, COMPLETE_FILE = 2 };

KeyCode next_raw_key();
KeyCode read_key();
KeyCode read_command_key();
KeyCode read_binding_key(bool single);
int key_to_char(KeyCode k);
KeyCode char_to_key(int c);

int ask_yes_no(const char* question);
// The line editor: TRUE for a non-empty reply, FALSE for an empty one,
// ABORT when aborted. size counts the terminating zero.
int read_reply(const char* prompt, char* buffer, int size, KeyCode terminator);
// The plain reply: the next macro-line argument when a macro runs,
// otherwise read_reply ending on Enter.
int read_plain_reply(const char* prompt, char* buffer, int size);
// The same, ending on the caller's terminator (searches pass $sterm).
int read_reply_until(const char* prompt, char* buffer, int size, KeyCode terminator);
// The completing reader; returns its own reply buffer, the default, or none.
const char* read_reply_with_completion(const char* prompt, const char* default_reply,
                                       CompletionKind kind, int size);
// The three completing prompts.
Buffer* prompt_buffer_name(const char* prompt, const char* default_name, bool create);
CommandFunction prompt_command_name(const char* prompt);
const char* prompt_file_name(const char* prompt);
// Write a string on the message line only while $discmd (or $disinp) is TRUE.
void echo_if_discmd(const char* s);
void echo_if_disinp(const char* s);
