#pragma once
// Code page 437 as UTF-8: the IBM PC glyphs, including those for the
// control bytes 01h-1Fh and 7Fh, so no cell can send a control to the
// terminal; 00h and FFh are spaces.
#include <cstdint>
#include <optional>

namespace host {

const char* cp437_utf8(uint8_t ch);
// The code page 437 byte whose glyph is `code_point` (the pictures of the
// control bytes included, and U+00A0 for FFh), or none; 00h, a blank, is
// never given, and the control characters themselves are not glyphs.
std::optional<uint8_t> cp437_from_unicode(uint32_t code_point);

}  // namespace host
