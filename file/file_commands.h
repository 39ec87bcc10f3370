#pragma once
// File operations other subsystems call (start-up, buffer switching, command
// files). The file subsystem's owner declares its commands here as well.
#include "core/status.h"

// Reads the file into the current buffer. TRUE, FALSE (new file or I/O
// error) or the status of a refused question. The lock flag has no effect.
int read_file_into_buffer(const char* file_name, bool lock);
// Finds or makes the buffer for a file and shows it in the current window.
int find_file_buffer(const char* file_name, bool lock);
// Writes the current buffer; mode "w" or "a". TRUE on success.
int write_buffer_to_file(const char* file_name, const char* mode);
// The buffer name for a file name (dest holds 32 bytes).
void buffer_name_from_file(char* dest, const char* file_name);
void make_buffer_name_unique(char* name);
