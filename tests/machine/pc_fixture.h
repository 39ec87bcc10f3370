#pragma once
// A fresh emulated PC on a headless 80 x 25 console for each test.
#include <gtest/gtest.h>

#include "machine/host/headless_console.h"
#include "machine/pc/machine.h"

class PcTest : public testing::Test {
 protected:
  explicit PcTest(bool mouse = true, pc::Options options = {}) : console(25, 80, mouse) {
    pc::attach(console, options);
  }
  ~PcTest() override { pc::detach(); }

  // One interrupt with AX (and optionally BX, CX, DX) set; the registers after.
  static pc::Registers call(uint8_t number, uint16_t ax, uint16_t bx = 0, uint16_t cx = 0,
                            uint16_t dx = 0) {
    pc::Registers r;
    r.ax = ax;
    r.bx = bx;
    r.cx = cx;
    r.dx = dx;
    pc::int86(number, r);
    return r;
  }
  static void poll_keyboard() { call(0x16, 0x1100); }

  host::HeadlessConsole console;
};
