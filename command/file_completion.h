#pragma once
// The seam between the completing reader and the platform's directory
// listing: file-name completion is defined by the file subsystem
// (command/file_completion.cc), which owns the listing and the platform's
// name rules.

// Extends reply (length characters, at most limit) as far as the names the
// directory listing gives for it agree, updating length (the caller shows
// the change); beeps when nothing matches and does nothing for an empty
// reply. True when the name is finished (exactly one match, not a
// directory, which ends in a separator).
bool complete_file_name(char* reply, int* length, int limit);
