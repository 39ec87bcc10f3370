#include "macro/tokens.h"

#include "command/prompt.h"
#include "core/editor.h"
#include "core/string_copy.h"
#include "macro/buffer_line_fetch.h"
#include "macro/values.h"

namespace {

// Nested function calls recurse through evaluate_token; a line of
// thousands of "&add 1" would otherwise overflow the stack. No real macro
// nests anywhere near this deep. Hitting the limit fails the outermost
// token, not just the innermost: an inner "ERROR" would otherwise read as
// 0 and give a plausible wrong number.
constexpr int EVALUATION_DEPTH_LIMIT = 256;

int escaped_char(char c) {
  switch (c) {
    case 'n':
    case 'r':
      return 13;
    case 'l':
      return 10;
    case 't':
      return 9;
    case 'b':
      return 8;
    case 'f':
      return 12;
    default:
      return static_cast<unsigned char>(c);
  }
}

// The reply to an "@" prompt comes from the user even inside a macro line
// and even while commands are silent.
int ask_user(const char* prompt, char* out) {
  bool line_mode = ed->command_line_mode;
  bool discmd = ed->discmd;
  ed->command_line_mode = false;
  ed->discmd = true;
  int status = read_plain_reply(prompt, out, MACRO_VALUE_SIZE);
  ed->command_line_mode = line_mode;
  ed->discmd = discmd;
  if (status == ABORT) return FALSE;
  if (status == FALSE) out[0] = '\0';
  return TRUE;
}

int evaluate_kind(const char* token, char* out) {
  char name[MACRO_VALUE_SIZE];
  switch (token_kind(token)) {
    case TK_NONE:
      out[0] = '\0';
      return TRUE;
    case TK_ARGUMENT:
      if (evaluate_token(token + 1, name) != TRUE) return FALSE;
      return ask_user(name, out);
    case TK_BUFFER:
      if (evaluate_token(token + 1, name) != TRUE) return FALSE;
      return fetch_buffer_line(name, out);
    case TK_USER_VAR:
      user_variable_value(token + 1, out);
      return TRUE;
    case TK_ENV_VAR:
      editor_variable_value(token + 1, out);
      return TRUE;
    case TK_FUNCTION:
      function_value(token + 1, out);
      return TRUE;
    case TK_DIRECTIVE:
    case TK_LABEL:
      return FALSE;
    case TK_STRING:
      copy_bounded(out, token + 1, MACRO_VALUE_SIZE - 1);
      return TRUE;
    case TK_LITERAL:
    case TK_COMMAND:
      copy_bounded(out, token, MACRO_VALUE_SIZE - 1);
      return TRUE;
  }
  return FALSE;
}

}  // namespace

TokenKind token_kind(const char* token) {
  char c = token[0];
  switch (c) {
    case '\0':
      return TK_NONE;
    case '@':
      return TK_ARGUMENT;
    case '#':
      return TK_BUFFER;
    case '%':
      return TK_USER_VAR;
    case '$':
      return TK_ENV_VAR;
    case '&':
      return TK_FUNCTION;
    case '!':
      return TK_DIRECTIVE;
    case '*':
      return TK_LABEL;
    case '"':
      return TK_STRING;
    default:
      return c >= '0' && c <= '9' ? TK_LITERAL : TK_COMMAND;
  }
}

int evaluate_token(const char* token, char* out) {
  if (ed->evaluation_depth >= EVALUATION_DEPTH_LIMIT) {
    ed->evaluation_too_deep = true;
    return FALSE;
  }
  ++ed->evaluation_depth;
  int status = evaluate_kind(token, out);
  --ed->evaluation_depth;
  if (ed->evaluation_too_deep) {
    status = FALSE;
    if (ed->evaluation_depth == 0) ed->evaluation_too_deep = false;
  }
  return status;
}

const char* next_token(const char* rest, char* dest, size_t size) {
  while (*rest == ' ' || *rest == '\t') ++rest;
  size_t kept = 0;
  bool quoting = false;
  auto keep = [&](int c) {
    if (kept + 1 < size) dest[kept++] = char(c);
  };
  while (*rest != '\0') {
    char c = *rest;
    if (!quoting && (c == ' ' || c == '\t')) break;
    if (quoting && c == '"') break;
    ++rest;
    if (c == '"') {
      quoting = true;
      keep(c);
    } else if (c == '~') {
      if (*rest == '\0') break;
      keep(escaped_char(*rest++));
    } else {
      keep(c);
    }
  }
  if (size > 0) dest[kept] = '\0';
  if (*rest != '\0') ++rest;  // the blank or closing quote that ended the token
  return rest;
}

int macro_argument(char* dest, size_t size) {
  char token[MACRO_VALUE_SIZE];
  const char* rest = ed->current_line_rest ? ed->current_line_rest : "";
  ed->current_line_rest = next_token(rest, token, sizeof token);
  char value[MACRO_VALUE_SIZE];
  if (evaluate_token(token, value) != TRUE) return FALSE;
  if (size > 0) copy_bounded(dest, value, size - 1);
  return TRUE;
}
