#include "command/key_names.h"
#include "core/editor.h"
#include "core/string_copy.h"
#include "edit/word_chars.h"
#include "file/platform_files.h"
#include "macro/values.h"
#include "macro/variable_accessors.h"
#include "search/magic_pattern.h"
#include "search/plain_scan.h"
#include "search/replacement.h"
#include "search/saved_match.h"

void read_match(char* out) { copy_bounded(out, saved_match_text(), MACRO_VALUE_SIZE - 1); }

void read_replace(char* out) { copy_bounded(out, ed->replace_pattern, MACRO_VALUE_SIZE - 1); }

// The compiled form of the old replacement must not outlive it; a MAGIC
// replace compiles the new one when it runs.
int write_replace(const char* value) {
  copy_bounded(ed->replace_pattern, value, PATTERN_SIZE - 1);
  clear_replacement();
  return TRUE;
}

void read_search(char* out) { copy_bounded(out, ed->search_pattern, MACRO_VALUE_SIZE - 1); }

// The next MAGIC search compiles the new pattern; the plain scan needs its
// skip tables now.
int write_search(const char* value) {
  copy_bounded(ed->search_pattern, value, PATTERN_SIZE - 1);
  build_skip_tables();
  clear_magic_pattern();
  return TRUE;
}

int write_searchpnt(const char* value) {
  int16_t place = string_to_int(value);
  ed->searchpnt = place >= 0 && place <= 2 ? place : int16_t(0);
  return TRUE;
}

void read_sterm(char* out) {
  char name[KEY_NAME_SIZE];
  copy_bounded(out, key_code_to_name(ed->sterm, name), MACRO_VALUE_SIZE - 1);
}

int write_sterm(const char* value) {
  // The parse folds the name in place; the caller's text stays as it was.
  char name[MACRO_VALUE_SIZE];
  copy_bounded(name, value, MACRO_VALUE_SIZE - 1);
  ed->sterm = key_name_to_code(name);
  return TRUE;
}

void read_time(char* out) { copy_bounded(out, current_time_text(), MACRO_VALUE_SIZE - 1); }

void read_wchars(char* out) {
  char text[WORD_CHARS_TEXT_SIZE];
  copy_bounded(out, word_chars_text(text), MACRO_VALUE_SIZE - 1);
}

int write_wchars(const char* value) {
  set_word_chars(value);
  return TRUE;
}
