/*
 * Commands share one signature: f tells whether an argument was given, n is its count.
 */
#pragma once
// The buffer commands.
#include <cstdint>

#include "core/status.h"

int select_buffer(int f, int16_t n);
int next_buffer(int f, int16_t n);
int pop_buffer(int f, int16_t n);
int delete_buffer(int f, int16_t n);
int name_buffer(int f, int16_t n);
int unmark_buffer(int f, int16_t n);
int list_buffers(int f, int16_t n);
