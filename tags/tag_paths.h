#pragma once
// Where a tags file lies and where the files it names lie. Names take
// either separator, and a drive colon ("c:main.c") ends a directory part
// as a separator does.
#include <string_view>

// The directory text of a tags file: a file name's directory part with the
// separator (or drive colon) that ends it, or CURRENT_TAGS_DIRECTORY for a
// name without one. directory holds MAX_FILE_NAME bytes; file_name fits it.
inline constexpr char CURRENT_TAGS_DIRECTORY[] = ".\\";
void tags_directory_of(const char* file_name, char* directory);

// The name by which the editor finds a file a tags file names: relative
// names are relative to the tags file's directory; absolute ones (from the
// root, or with a drive) stand as they are. Cut to fit out, which holds
// MAX_FILE_NAME bytes.
void tagged_file_name(const char* directory, std::string_view file, char* out);
