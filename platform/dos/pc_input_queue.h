#pragma once
// The bytes get_char still owes after the 0 of a special-key or mouse
// sequence: a 64-byte ring whose head and tail wrap at 64.
#include <cstdint>

struct PcInputQueue {
  static constexpr int SIZE = 64;
  uint8_t bytes[SIZE] = {};
  int head = 0;  // next byte to return
  int tail = 0;  // where the next byte goes

  bool empty() const { return head == tail; }
  void clear() { head = tail = 0; }
  // Bytes are queued only when the ring is empty, one sequence of at most
  // five at a time; a full ring would drop the byte, never overwrite.
  void push(uint8_t b) {
    int next = (tail + 1) % SIZE;
    if (next == head) return;
    bytes[tail] = b;
    tail = next;
  }
  uint8_t pop() {
    uint8_t b = bytes[head];
    head = (head + 1) % SIZE;
    return b;
  }
};
