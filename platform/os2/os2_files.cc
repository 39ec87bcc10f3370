#include "core/editor.h"
#include "file/file_listing.h"
#include "file/platform_files.h"
#include "machine/runtime/directory.h"

// OS/2 names keep the case they are stored with; completion compares them
// ignoring case and takes the stored spelling.
const char* list_first_file(const char* pattern) { return listing_first(pattern, false); }
const char* list_next_file() { return listing_next(false); }
void fold_file_name_case(char*) {}
bool file_names_ignore_case() { return true; }

int change_directory(const char* path) { return runtime::change_directory(path) ? 0 : -1; }

const char* current_time_text() {
  runtime::calendar_time_text(ed->time_text);
  return ed->time_text;
}
