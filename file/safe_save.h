#pragma once
// Writing the current buffer over an existing regular file so that no
// failure costs the old text. Usually the text goes to a new file beside the
// file (beside the file a link leads to, so the link stays a link), which
// then takes the file's place. A file with more than one name would be
// split from its other names that way, one whose owner this user cannot
// give a new file would change hands, and in a directory that takes no new
// file there is no beside: such a file is written in place, after a copy of
// its old text was put in the directory for temporary files; the copy goes
// once the new text is whole, and restores the file if it is not.
#include <cstdint>
#include <string>

// FIO_OK; FIO_ERROR when the text could not be written (the message of the
// failure stands, the file keeps its old text); FIO_DELETE_FAILED when the
// new file could not take the file's place, saved_as then naming it.
int safe_save(const char* name, int32_t& count, std::string& saved_as);
