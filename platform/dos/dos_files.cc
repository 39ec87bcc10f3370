#include "core/editor.h"
#include "file/file_listing.h"
#include "file/platform_files.h"
#include "machine/runtime/directory.h"

// DOS names: lower case in every listing, and a name is looked up in lower
// case too, so typed and listed names compare exactly.
const char* list_first_file(const char* pattern) { return listing_first(pattern, true); }
const char* list_next_file() { return listing_next(true); }
void fold_file_name_case(char* name) { lower_file_name(name); }
bool file_names_ignore_case() { return false; }

int change_directory(const char* path) { return runtime::change_directory(path) ? 0 : -1; }

const char* current_time_text() {
  runtime::calendar_time_text(ed->time_text);
  return ed->time_text;
}
