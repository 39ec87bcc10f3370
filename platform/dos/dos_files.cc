#include <cstring>
#include <string>

#include "core/editor.h"
#include "file/file_listing.h"
#include "file/platform_files.h"
#include "machine/runtime/directory.h"
#include "machine/runtime/host_paths.h"

// DOS names: lower case in every listing, and a name is looked up in lower
// case too, so typed and listed names compare exactly.
const char* list_first_file(const char* pattern) { return listing_first(pattern, true); }
const char* list_next_file() { return listing_next(true); }

// Except a name that exists as typed while its lower-case spelling is
// another file (the host tells case apart): folding it would edit that one.
void fold_file_name_case(char* name) {
  std::string folded = name;
  lower_file_name(folded.data());
  if (!runtime::exists_as_typed(name) || !runtime::distinct_files(name, folded))
    strcpy(name, folded.c_str());
}
bool file_names_ignore_case() { return false; }

int change_directory(const char* path) { return runtime::change_directory(path) ? 0 : -1; }

const char* current_time_text() {
  runtime::calendar_time_text(ed->time_text);
  return ed->time_text;
}
