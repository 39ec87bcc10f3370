#include "machine/host/cp437.h"

#include <array>
#include <cstring>
#include <string_view>

namespace host {
namespace {

// Glyphs 00h-1Fh (the IBM PC pictures for the control bytes, 00h blank).
constexpr std::array<const char*, 32> LOW_GLYPHS = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
};

// Glyphs 80h-FFh (FFh, a non-breaking space on the PC, shows as a space).
constexpr std::array<const char*, 128> HIGH_GLYPHS = {
    "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
    "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
    "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
    "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
    "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
    "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
    "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
    "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", " ",
};

// The printable ASCII bytes, each its own one-character string.
constexpr std::array<std::array<char, 2>, 96> ascii_glyphs() {
  std::array<std::array<char, 2>, 96> glyphs{};
  for (int i = 0; i < 95; ++i) glyphs[i] = {char(0x20 + i), 0};
  glyphs[95] = {0, 0};  // 7Fh has its own glyph
  return glyphs;
}
constexpr auto ASCII_GLYPHS = ascii_glyphs();

// One table of all 256 glyphs, built once from the three parts above.
struct GlyphTable {
  std::array<const char*, 256> utf8{};
  constexpr GlyphTable() {
    for (int i = 0; i < 32; ++i) utf8[i] = LOW_GLYPHS[i];
    for (int i = 0x20; i < 0x7F; ++i) utf8[i] = ASCII_GLYPHS[i - 0x20].data();
    utf8[0x7F] = "⌂";
    for (int i = 0; i < 128; ++i) utf8[0x80 + i] = HIGH_GLYPHS[i];
  }
};
constexpr GlyphTable GLYPHS;

// FFh is the PC's no-break space; it is drawn as a plain space.
constexpr uint32_t NO_BREAK_SPACE = 0xA0;

uint32_t decode_utf8(std::string_view s) {
  const auto b = [&](size_t i) { return uint32_t(uint8_t(s[i])); };
  if (s.size() == 1) return b(0);
  if (s.size() == 2) return (b(0) & 0x1F) << 6 | (b(1) & 0x3F);
  return (b(0) & 0x0F) << 12 | (b(1) & 0x3F) << 6 | (b(2) & 0x3F);
}

}  // namespace

const char* cp437_utf8(uint8_t ch) { return GLYPHS.utf8[ch]; }

std::optional<uint8_t> cp437_from_unicode(uint32_t code_point) {
  if (code_point >= 0x20 && code_point < 0x7F) return uint8_t(code_point);
  if (code_point == NO_BREAK_SPACE) return uint8_t(0xFF);
  for (int i = 0x01; i < 0xFF; ++i) {
    if (decode_utf8(GLYPHS.utf8[i]) == code_point) return uint8_t(i);
  }
  return std::nullopt;
}

}  // namespace host
