/*
 * Stores the machine registers as plain 16-bit words, with the byte accessors and flag helpers
 * computed from those words on each call, so there is no second copy to keep in step. A byte
 * setter rebuilds its whole word through high or low, which carries the other half over unchanged.
 */
#pragma once
// The 8086 register record an interrupt call takes and returns, with the
// byte halves of the general registers and the carry and zero flags.
#include <cstdint>

namespace pc {

inline constexpr uint16_t FLAG_CARRY = 0x0001;
inline constexpr uint16_t FLAG_ZERO = 0x0040;

struct Registers {
  uint16_t ax = 0, bx = 0, cx = 0, dx = 0;
  uint16_t si = 0, di = 0;
  uint16_t es = 0, ds = 0;
  uint16_t flags = 0;

  uint8_t ah() const { return ax >> 8; }
  uint8_t al() const { return ax & 0xFF; }
  uint8_t bh() const { return bx >> 8; }
  uint8_t bl() const { return bx & 0xFF; }
  uint8_t ch() const { return cx >> 8; }
  uint8_t cl() const { return cx & 0xFF; }
  uint8_t dh() const { return dx >> 8; }
  uint8_t dl() const { return dx & 0xFF; }
  void set_ah(uint8_t v) { ax = high(ax, v); }
  void set_al(uint8_t v) { ax = low(ax, v); }
  void set_bh(uint8_t v) { bx = high(bx, v); }
  void set_bl(uint8_t v) { bx = low(bx, v); }
  void set_ch(uint8_t v) { cx = high(cx, v); }
  void set_cl(uint8_t v) { cx = low(cx, v); }
  void set_dh(uint8_t v) { dx = high(dx, v); }
  void set_dl(uint8_t v) { dx = low(dx, v); }

  bool cflag() const { return flags & FLAG_CARRY; }
  bool zflag() const { return flags & FLAG_ZERO; }
  // Sets or clears the one bit and keeps the other flag bits.
  void set_cflag(bool on) { flags = on ? flags | FLAG_CARRY : flags & ~FLAG_CARRY; }
  void set_zflag(bool on) { flags = on ? flags | FLAG_ZERO : flags & ~FLAG_ZERO; }

 private:
  // With r = 0x1234 and v = 0xAB, 0x0034 | 0xAB00 gives 0xAB34.
  static uint16_t high(uint16_t r, uint8_t v) { return (r & 0x00FF) | (v << 8); }
  static uint16_t low(uint16_t r, uint8_t v) { return (r & 0xFF00) | v; }
};

}  // namespace pc
