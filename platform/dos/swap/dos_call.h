#pragma once
// One DOS call (int 21h) with AX and the BX and ES most of the swap code's
// calls take; the registers after it, for the carry flag and the results.
#include <cstdint>

#include "machine/pc/machine.h"

inline pc::Registers dos_call(uint16_t ax, uint16_t bx = 0, uint16_t es = 0) {
  pc::Registers r;
  r.ax = ax;
  r.bx = bx;
  r.es = es;
  pc::int86(0x21, r);
  return r;
}
