/*
 * Bodies of the "&" functions that ask the editor and its surroundings: key bindings, environment,
 * files, match groups and the keyboard. Each writes its value to out, mostly through text_into,
 * which cuts it to size and turns a null text into the empty one.
 */
#include "command/bindings.h"
#include "command/command_loop.h"
#include "command/key_names.h"
#include "command/prompt.h"
#include "command/startup_search.h"
#include "core/editor.h"
#include "core/string_copy.h"
#include "file/file_io.h"
#include "machine/runtime/environment.h"
#include "macro/function_bodies.h"
#include "macro/tokens.h"
#include "macro/values.h"
#include "search/saved_match.h"

namespace {

void text_into(const char* text, char* out) { copy_bounded(out, text ? text : "", MACRO_VALUE_SIZE - 1); }

}  // namespace

void fn_bin(const FunctionArguments& a, char* out) {
  char name[MACRO_VALUE_SIZE];
  // key_name_to_code folds the name in place, so it works on a copy.
  copy_bounded(name, a.text[0], MACRO_VALUE_SIZE - 1);
  const char* target = nullptr;
  if (const KeyBinding* binding = find_binding(key_name_to_code(name))) target = binding_target_name(binding);
  text_into(target ? target : "ERROR", out);
}

void fn_env(const FunctionArguments& a, char* out) { text_into(runtime::get_env(a.text[0]), out); }

void fn_exi(const FunctionArguments& a, char* out) {
  text_into(logical_to_string(file_exists(a.text[0]) == TRUE), out);
}

void fn_fin(const FunctionArguments& a, char* out) { text_into(find_startup_file(a.text[0], true), out); }

void fn_gro(const FunctionArguments& a, char* out) {
  int group = string_to_int(a.text[0]);
  // A number outside 0 to 9 gives ERROR and never reaches saved_group_text.
  if (group < 0 || group > 9) return text_into("ERROR", out);
  text_into(saved_group_text(group), out);
}

void fn_gtc(const FunctionArguments&, char* out) {
  char name[KEY_NAME_SIZE];
  text_into(key_code_to_name(read_command_key(), name), out);
}

void fn_gtk(const FunctionArguments&, char* out) {
  // Only the low byte is kept; if that is 0, the value is the empty text.
  out[0] = char(next_raw_key() & 0xFF);
  out[1] = '\0';
}

// The argument, already a value, is evaluated once more: &ind %name gives
// the value of the variable %name names.
void fn_ind(const FunctionArguments& a, char* out) {
  // evaluate_token can fail without writing to out, so out is emptied here.
  if (evaluate_token(a.text[0], out) != TRUE) out[0] = '\0';
}
