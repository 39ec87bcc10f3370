#pragma once
// The int 16h keyboard service: the BIOS's 15-key ring in the data area,
// filled from the console's key queue whenever the program looks at it.
// The shift state (0040:0017) is that of the key last read, or of the last
// mouse event: a terminal reports modifiers only with a key or a click.
#include <cstdint>

#include "machine/host/console.h"
#include "machine/pc/machine.h"

namespace pc {

class KeyboardBios {
 public:
  KeyboardBios(Memory& memory, host::Console& console);

  void int16(Registers& r);
  // Moves waiting console keys into the ring; true when a key is in it.
  bool fill();
  // A key is in the ring already (without looking at the console).
  bool has_key() const;
  uint8_t shift_flags() const;
  void set_shift_flags(uint8_t flags);

 private:
  bool peek(host::KeyEvent& key) const;
  void pop();
  bool push(const host::KeyEvent& key);
  uint16_t advance(uint16_t slot) const;

  Memory& memory_;
  host::Console& console_;
  // The shift state each ring slot's key was typed with; it becomes the
  // BIOS shift state when the program reads that key.
  uint8_t slot_shift_[16] = {};
};

}  // namespace pc
