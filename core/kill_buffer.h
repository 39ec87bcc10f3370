#pragma once
// The kill buffer: a chain of fixed-size chunks that killed text is
// appended or prepended to.
#include <cstdint>

inline constexpr int KILL_CHUNK_SIZE = 250;

struct KillChunk {
  KillChunk* next;
  uint8_t bytes[KILL_CHUNK_SIZE];
};

enum KillDirection { KILL_APPEND, KILL_PREPEND };

void kill_clear();
int kill_insert(KillDirection direction, int c);

