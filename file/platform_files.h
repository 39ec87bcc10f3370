#pragma once
// Platform operations the file commands and file-name completion use. Each
// program's platform defines them (the DOS and OS/2 forms of the names
// differ).

// First name matching the pattern, or none; then each next one, or none.
// The result stays valid until the next call.
const char* list_first_file(const char* pattern);
const char* list_next_file();
// 0 on success, -1 on failure.
int change_directory(const char* path);
// The calendar text of the current time, without a final newline.
const char* current_time_text();

// File names as the platform spells them: the DOS program turns a name to
// lower case before it looks for the file's buffer and lists names in lower
// case, so it compares them exactly; the OS/2 program keeps names as typed
// and as stored, and compares them ignoring case.
void fold_file_name_case(char* name);
bool file_names_ignore_case();
