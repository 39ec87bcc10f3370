#pragma once
// Environment lookup as DOS programs see it.

namespace runtime {

// The value of the host environment variable, or none. PATH comes in DOS
// form, its elements separated by ";" instead of ":".
const char* get_env(const char* name);
// The directory for temporary files: TMP, else TEMP, else the host's own.
const char* temp_directory();

}  // namespace runtime
