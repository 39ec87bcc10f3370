#pragma once
// The directory listing behind show-files and file-name completion, in the
// forms both platforms share: a pattern "src\ma" lists src\ma*.* (a.c lists
// a.c*), each result the pattern's directory part and the name found, a
// directory ending in "\" (in "/" when the pattern's directory part has a
// "/" and no "\"). With lower_case the result is in lower case (the
// DOS form); otherwise the names keep their stored case.
const char* listing_first(const char* pattern, bool lower_case);
const char* listing_next(bool lower_case);
// The DOS form of a name typed or listed: its letters in lower case.
void lower_file_name(char* name);
