// Terminal input, pastes included, in any bytes, cut into any pieces, with
// the Escape delay passing anywhere: every event is one a PC keyboard or
// mouse driver can give, text is never NUL, and once a paste is ended and
// the delay has passed, the next typed key is that key.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "machine/host/input_decoder.h"

namespace {

// Each piece is led by one control byte: its low three bits are the
// piece's length less one, its top bit says the Escape delay passes after it.
void feed_in_pieces(host::InputDecoder& decoder, const uint8_t* data, size_t size) {
  size_t at = 0;
  while (at < size) {
    const uint8_t control = data[at++];
    const size_t length = std::min<size_t>(size - at, (control & 7) + 1);
    decoder.feed(std::string_view(reinterpret_cast<const char*>(data + at), length));
    at += length;
    if (control & 0x80) decoder.flush();
  }
}

void check_events(host::InputDecoder& decoder, host::KeyEvent& last) {
  host::KeyEvent key;
  while (decoder.next_key(key)) {
    if (key.shift & ~0x0F) std::abort();
    if (key.scan == 0 && key.ascii == 0) std::abort();  // text has no NUL
    last = key;
  }
  host::MouseEvent mouse;
  while (decoder.next_mouse(mouse)) {
    if (mouse.col < 0 || mouse.row < 0 || (mouse.buttons & ~0x07) || (mouse.shift & ~0x0F))
      std::abort();
  }
  if (decoder.take_refused() < 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  host::InputDecoder decoder;
  decoder.add_key_string("\x1b[25~", {host::KeyName::F1, 0, host::MOD_SHIFT});
  decoder.add_key_string("\x1bOw", {host::KeyName::HOME});
  host::KeyEvent last;
  feed_in_pieces(decoder, data, size);
  check_events(decoder, last);
  decoder.feed("\x1b[201~");
  decoder.flush();
  decoder.feed("q");
  check_events(decoder, last);
  if (decoder.pending() || !(last == host::KeyEvent{'q', 0x10, 0})) std::abort();
  return 0;
}
