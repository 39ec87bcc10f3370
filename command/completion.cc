/*
 * Prompts for a command, buffer or file name and completes it as the user types. Keys are read one
 * at a time into a reply buffer in the editor state, and a completion key extends that text as far
 * as the candidates agree; a unique whole match is accepted without Enter. While a command line is
 * being executed, the reply comes from its next argument instead. The buffer is shared, so a
 * caller must use or copy a reply before the next prompt.
 */
#include <algorithm>
#include <cstring>

#include "command/command_table.h"
#include "command/file_completion.h"
#include "command/loop_commands.h"
#include "command/macro_hooks.h"
#include "command/prompt.h"
#include "command/reply_echo.h"
#include "core/editor.h"
#include "display/message_line.h"

namespace {

constexpr int CTRL_H = 8, TAB = 9, LF = 10, CR = 13, CTRL_U = 21, DEL = 127;

// Calls visit with each candidate name of the kind, in order, until it
// returns false.
template <typename Visit>
void for_each_candidate(CompletionKind kind, Visit visit) {
  if (kind == COMPLETE_COMMAND) {
    for (const CommandEntry& entry : command_entries())
      if (!visit(entry.name)) return;
  } else {
    for (Buffer* bp = ed->buffer_list; bp; bp = bp->next)
      if (!visit(bp->name)) return;
  }
}

// Extends the reply while every candidate that begins with it agrees on the
// next character. True when exactly one candidate remains and it is whole.
bool complete_name(CompletionKind kind, char* reply, int& length, int limit) {
  // With the command names, "des" grows to "describe-" and stops there, as 'b' and 'f' differ; "y"
  // grows to "yank" and is accepted.
  bool added = false;
  while (length < limit) {
    int next = -1;
    bool ambiguous = false;
    for_each_candidate(kind, [&](const char* name) {
      if (strncmp(name, reply, size_t(length)) != 0) return true;
      int c = uint8_t(name[length]);
      if (next < 0) {
        next = c;
        return true;
      }
      // The terminator counts as a character: "newline" stays ambiguous beside
      // "newline-and-indent", so Enter must settle it.
      ambiguous = c != next;
      return !ambiguous;
    });
    if (next < 0) {
      if (!added) ed->term.beep();
      return false;
    }
    if (ambiguous) return false;
    if (next == '\0') return true;
    reply[length++] = char(next);
    reply[length] = '\0';
    added = true;
  }
  return false;
}

bool complete(CompletionKind kind, char* reply, int& length, int limit) {
  if (kind == COMPLETE_FILE) return complete_file_name(reply, &length, limit);
  return complete_name(kind, reply, length, limit);
}

// A full reply takes no more characters, silently.
void append_char(char* reply, int& length, int limit, int c) {
  if (length >= limit) return;
  reply[length++] = char(c);
  reply[length] = '\0';
}

}  // namespace

const char* read_reply_with_completion(const char* prompt, const char* default_reply,
                                       CompletionKind kind, int size) {
  char* reply = ed->completion_reply;
  if (ed->command_line_mode) {
    size_t limit = size_t(std::min(size, MACRO_VALUE_SIZE));
    return macro_line_argument(reply, limit) == TRUE ? reply : nullptr;
  }
  if (kind == COMPLETE_COMMAND)
    ml_write("%s", prompt);
  else if (default_reply)
    ml_write("%s[%s]: ", prompt, default_reply);
  else
    ml_write("%s: ", prompt);
  // One place is kept for the terminator.
  int limit = std::min(size, COMPLETION_REPLY_SIZE) - 1;
  int length = 0;
  reply[0] = '\0';
  ReplyEcho echo(true);
  for (;;) {
    KeyCode key = read_key();
    int c = key_to_char(key);
    // Must come before the completion test below, which would take a literal space as a request to
    // complete.
    if (key & KF_LITERAL) {
      // Text, a space included, is part of the name; a name holds no
      // control characters.
      if (c < ' ')
        ed->term.beep();
      else
        append_char(reply, length, limit, c);
      echo.show(reply, length);
      continue;
    }
    // An empty reply yields the caller's own default pointer, not the shared buffer.
    if (c == CR || c == LF) return length == 0 && default_reply ? default_reply : reply;
    if (key == ed->abort_key) {
      abort_command(FALSE, 0);
      ed->term.flush();
      return nullptr;
    }
    if (c == DEL || c == CTRL_H) {
      if (length > 0) reply[--length] = '\0';
    } else if (c == CTRL_U) {
      length = 0;
      reply[0] = '\0';
    } else if (c == ' ' || c == TAB || key == ed->sterm) {
      if (complete(kind, reply, length, limit)) {
        echo.show(reply, length);
        return reply;
      }
    } else if (key_has_no_character(key)) {
      ed->term.beep();
    } else if (c > ' ' && c < 256) {
      append_char(reply, length, limit, c);
    }
    echo.show(reply, length);
  }
}

Buffer* prompt_buffer_name(const char* prompt, const char* default_name, bool create) {
  const char* name =
      read_reply_with_completion(prompt, default_name, COMPLETE_BUFFER, BUFFER_NAME_REPLY_SIZE);
  // Cancelling gives null, while Enter without a default gives an empty string; neither may reach
  // buffer_find.
  if (!name || name[0] == '\0') return nullptr;
  return buffer_find(name, create, 0);
}

CommandFunction prompt_command_name(const char* prompt) {
  const char* name =
      read_reply_with_completion(prompt, nullptr, COMPLETE_COMMAND, COMMAND_NAME_REPLY_SIZE);
  // Null means either a cancelled prompt or an unknown name.
  return name ? find_command(name) : nullptr;
}

const char* prompt_file_name(const char* prompt, int size) {
  return read_reply_with_completion(prompt, nullptr, COMPLETE_FILE, size);
}
