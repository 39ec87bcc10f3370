/*
 * Keeps the BIOS key ring in the image's BIOS data area and serves int 16h from it. fill() moves
 * keys from the console into the ring, peek() reads the oldest and pop() removes it. The ring has
 * room only for scan code and character, so slot_shift_ keeps each slot's shift state beside it,
 * and pop() publishes that state as the current flags.
 */
#include "machine/pc/keyboard_bios.h"

namespace pc {

KeyboardBios::KeyboardBios(Memory& memory, host::Console& console)
    : memory_(memory), console_(console) {
  memory_.set_word(BIOS_DATA_SEG, BDA_KBD_HEAD, BDA_KBD_BUFFER);
  memory_.set_word(BIOS_DATA_SEG, BDA_KBD_TAIL, BDA_KBD_BUFFER);
  memory_.set_word(BIOS_DATA_SEG, 0x80, BDA_KBD_BUFFER);  // ring start
  memory_.set_word(BIOS_DATA_SEG, 0x82, BDA_KBD_BUFFER_END);
}

uint16_t KeyboardBios::advance(uint16_t slot) const {
  slot += 2;
  return slot == BDA_KBD_BUFFER_END ? BDA_KBD_BUFFER : slot;
}

bool KeyboardBios::peek(host::KeyEvent& key) const {
  const uint16_t head = memory_.word(BIOS_DATA_SEG, BDA_KBD_HEAD);
  if (head == memory_.word(BIOS_DATA_SEG, BDA_KBD_TAIL)) return false;
  const uint16_t word = memory_.word(BIOS_DATA_SEG, head);
  // The scan code is the high byte: 1E61h is character 61h with scan code 1Eh. Slots are 2 bytes,
  // hence the halved index.
  key = {uint8_t(word & 0xFF), uint8_t(word >> 8), slot_shift_[(head - BDA_KBD_BUFFER) / 2]};
  return true;
}

void KeyboardBios::pop() {
  const uint16_t head = memory_.word(BIOS_DATA_SEG, BDA_KBD_HEAD);
  set_shift_flags(slot_shift_[(head - BDA_KBD_BUFFER) / 2]);
  memory_.set_word(BIOS_DATA_SEG, BDA_KBD_HEAD, advance(head));
}

bool KeyboardBios::push(const host::KeyEvent& key) {
  const uint16_t tail = memory_.word(BIOS_DATA_SEG, BDA_KBD_TAIL);
  const uint16_t next = advance(tail);
  // Head equal to tail means empty, so a full ring must stop one slot short or it would look
  // empty.
  if (next == memory_.word(BIOS_DATA_SEG, BDA_KBD_HEAD)) return false;  // full
  memory_.set_word(BIOS_DATA_SEG, tail, uint16_t(key.scan << 8 | key.ascii));
  slot_shift_[(tail - BDA_KBD_BUFFER) / 2] = key.shift;
  memory_.set_word(BIOS_DATA_SEG, BDA_KBD_TAIL, next);
  return true;
}

bool KeyboardBios::fill() {
  console_.poll(0);
  host::KeyEvent key;
  // The ring keeps one slot free; keys beyond it wait in the console.
  while (advance(memory_.word(BIOS_DATA_SEG, BDA_KBD_TAIL)) !=
             memory_.word(BIOS_DATA_SEG, BDA_KBD_HEAD) &&
         console_.next_key(key)) {
    // This push() finds room: the ring was tested before next_key() took the key, so none is lost.
    push(key);
  }
  return peek(key);
}

bool KeyboardBios::has_key() const {
  host::KeyEvent key;
  return peek(key);
}

uint8_t KeyboardBios::shift_flags() const { return memory_.byte(BIOS_DATA_SEG, BDA_SHIFT_FLAGS); }

void KeyboardBios::set_shift_flags(uint8_t flags) {
  memory_.set_byte(BIOS_DATA_SEG, BDA_SHIFT_FLAGS, flags);
}

// The old (AH=00h/01h) services give the grey keys as ordinary ones; E0h
// with scan code 0 is the character 224 typed by its code.
static uint16_t standard_key(const host::KeyEvent& key) {
  uint8_t ascii = key.ascii, scan = key.scan;
  if (scan == 0xE0) scan = ascii == '/' ? 0x35 : 0x1C;  // keypad / and Enter
  // A grey key's 48E0h becomes 4800h, while 00E0h stays as it is.
  if (ascii == 0xE0 && scan != 0) ascii = 0;
  return uint16_t(scan << 8 | ascii);
}

void KeyboardBios::int16(Registers& r) {
  host::KeyEvent key;
  switch (r.ah()) {
    case 0x00:
    case 0x10:
      while (!fill()) console_.poll(-1);
      // The key must be read before pop(), which moves the head past it.
      peek(key);
      pop();
      r.ax = r.ah() == 0x00 ? standard_key(key) : uint16_t(key.scan << 8 | key.ascii);
      break;
    case 0x01:
    case 0x11:
      if (fill()) {
        // Without a pop() the key stays in the ring for a later read, and the shift flags stay as
        // they are.
        peek(key);
        r.ax = r.ah() == 0x01 ? standard_key(key) : uint16_t(key.scan << 8 | key.ascii);
        r.set_zflag(false);
      } else {
        r.set_zflag(true);
      }
      break;
    case 0x02: r.set_al(shift_flags()); break;
    case 0x12: {
      const uint8_t flags = shift_flags();
      r.set_al(flags);
      r.set_ah(uint8_t((flags & host::SHIFT_CTRL ? 0x01 : 0) | (flags & host::SHIFT_ALT ? 0x02 : 0)));
      break;
    }
    case 0x05:  // store a key as if typed
      // A stored key carries shift state 0, so reading it later clears the shift flags. AL is 1
      // when the ring is full.
      r.set_al(push({r.cl(), r.ch(), 0}) ? 0 : 1);
      break;
    default: break;
  }
}

}  // namespace pc
