#pragma once
// Moving text between buffers and files: the operations other subsystems
// call (start-up, buffer switching, command files) and the file commands.
#include <cstdint>

#include "core/status.h"

// Reads the file into the current buffer. TRUE, FALSE (new file or I/O
// error) or the status of a refused question. The lock flag has no effect.
int read_file_into_buffer(const char* file_name, bool lock);
// Finds or makes the buffer for a file and shows it in the current window.
int find_file_buffer(const char* file_name, bool lock);
// Writes the current buffer; mode "w" or "a". TRUE on success.
int write_buffer_to_file(const char* file_name, const char* mode);
// Inserts the file's lines before the dot line; the dot ends on that line,
// mark 0 on the first inserted one.
int insert_file_at_dot(const char* file_name);
// The buffer name for a file name (dest holds 32 bytes).
void buffer_name_from_file(char* dest, const char* file_name);
void make_buffer_name_unique(char* name);

int read_file(int f, int16_t n);
int insert_file(int f, int16_t n);
int find_file(int f, int16_t n);
int view_file(int f, int16_t n);
int write_file(int f, int16_t n);
int append_file(int f, int16_t n);
int save_file(int f, int16_t n);
int change_file_name(int f, int16_t n);
int show_files(int f, int16_t n);
int change_working_directory(int f, int16_t n);
int set_encryption_key(int f, int16_t n);
