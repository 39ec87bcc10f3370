#pragma once
// Code page 437 as UTF-8: the IBM PC glyphs, including those for the
// control bytes 01h-1Fh and 7Fh, so no cell can send a control to the
// terminal; 00h and FFh are spaces.
#include <cstdint>
#include <optional>

namespace host {

const char* cp437_utf8(uint8_t ch);
// The code page 437 byte that shows `code_point` (bytes 20h-7Eh and 80h-FEh
// only, so typed text never becomes a control), or none.
std::optional<uint8_t> cp437_from_unicode(uint32_t code_point);

}  // namespace host
