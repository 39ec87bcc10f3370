#include "machine/host/frame_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "machine/host/cp437.h"

namespace host {
namespace {

// A small screen whose cells a test changes between renders.
struct Screen {
  int rows, cols;
  std::vector<Cell> cells;
  int cursor_row = 0, cursor_col = 0;
  bool cursor_visible = true, blink = true;

  Screen(int r, int c) : rows(r), cols(c), cells(size_t(r) * c) {}
  Cell& at(int r, int c) { return cells[size_t(r) * cols + c]; }
  void put(int r, int c, std::string_view text, uint8_t attr = 0x07) {
    for (char ch : text) at(r, c++) = {uint8_t(ch), attr};
  }
  Frame frame() const {
    return {cells.data(), rows, cols, cursor_row, cursor_col, cursor_visible, blink};
  }
};

constexpr const char* FIRST_FRAME =
    "\x1b[?25l\x1b[0m\x1b[H\x1b[2J\x1b[0;37;40m\x1b[K\n\x1b[K\x1b[H\x1b[?25h";

TEST(FrameWriter, FirstFrameClearsAndDrawsEveryCell) {
  FrameWriter writer;
  Screen s(2, 4);
  EXPECT_EQ(writer.render(s.frame()), FIRST_FRAME);
  EXPECT_EQ(writer.render(s.frame()), "");  // nothing changed, nothing sent
  writer.invalidate();
  EXPECT_EQ(writer.render(s.frame()), FIRST_FRAME);
}

TEST(FrameWriter, OneChangedCellIsOneMoveAndOneByte) {
  FrameWriter writer;
  Screen s(2, 4);
  writer.render(s.frame());
  s.put(1, 2, "x");
  s.cursor_row = 1;
  s.cursor_col = 3;  // where typing leaves it: no motion after the cell
  EXPECT_EQ(writer.render(s.frame()), "\n\x1b[2Cx");
  s.put(1, 3, "y");
  s.cursor_col = 3;
  // The cursor is already there; after the last column it waits to wrap,
  // and only a carriage return places it the same way on every terminal.
  EXPECT_EQ(writer.render(s.frame()), "y\r\x1b[3C");
}

TEST(FrameWriter, CursorMovesTakeTheShortestSequence) {
  struct Case {
    int from_row, from_col, to_row, to_col;
    const char* bytes;
  };
  const Case cases[] = {
      {0, 5, 0, 4, "\b"},       {0, 5, 0, 0, "\r"},         {0, 5, 0, 9, "\x1b[4C"},
      {0, 5, 2, 5, "\n\n"},     {0, 5, 4, 5, "\x1b[4B"},    {3, 5, 1, 5, "\x1b[2A"},
      {0, 5, 1, 0, "\r\n"},     {0, 5, 1, 2, "\n\x1b[3D"}, {0, 5, 5, 11, "\x1b[6;12H"},
  };
  for (const Case& c : cases) {
    FrameWriter writer;
    Screen s(6, 12);
    s.cursor_row = c.from_row;
    s.cursor_col = c.from_col;
    writer.render(s.frame());
    s.cursor_row = c.to_row;
    s.cursor_col = c.to_col;
    EXPECT_EQ(writer.render(s.frame()), c.bytes) << c.to_row << "," << c.to_col;
  }
}

TEST(FrameWriter, ColourChangesMergeIntoOneSgr) {
  FrameWriter writer;
  Screen s(2, 4);
  writer.render(s.frame());
  s.put(0, 0, "abcd", 0x1F);  // bright white on blue: ANSI blue is 4
  EXPECT_EQ(writer.render(s.frame()), "\x1b[97;44mabcd\r");
  s.put(0, 0, "ab", 0x14);  // only the foreground changes: red is ANSI 1
  EXPECT_EQ(writer.render(s.frame()), "\x1b[31mab\r");
}

TEST(FrameWriter, NearbyChangesAreOneRunAndFarOnesUseRelativeMoves) {
  FrameWriter writer;
  Screen s(1, 12);
  writer.render(s.frame());
  s.put(0, 1, "a");
  s.put(0, 3, "b");  // one unchanged cell between: sent again
  s.put(0, 10, "c");
  s.cursor_col = 11;
  EXPECT_EQ(writer.render(s.frame()), "\x1b[?25l\x1b[Ca b\x1b[6Cc\x1b[?25h");
}

TEST(FrameWriter, BlankRowEndsAreErasedWhereTheTerminalFillsWithTheBackground) {
  for (bool bce : {true, false}) {
    FrameWriter writer({16, true, false, true, bce});
    Screen s(1, 8);
    s.put(0, 0, "abcdefgh", 0x17);
    writer.render(s.frame());
    s.put(0, 2, "      ", 0x17);  // the line got shorter
    EXPECT_EQ(writer.render(s.frame()), bce ? "\x1b[2C\x1b[K\r" : "\x1b[2C      \r");
    s.put(0, 0, "xy  ", 0x17);  // changes before an unchanged blank end
    EXPECT_EQ(writer.render(s.frame()), "xy\r");
  }
}

// A page-down: every text row is replaced, most by shorter text. Each row
// costs its new text and at most 8 bytes more: the move to it and an erase
// of the old text's rest, with the row's background, where the terminal
// erases with it; elsewhere the old text is overwritten with blanks.
TEST(FrameWriter, APageOfShorterRowsSendsTheNewTextAndErasesTheRest) {
  const char* was[] = {"000101 over lazy dog editor screen", "000102 brown jumps",
                       "000103 line text file page window", "000104 the quick brown fox"};
  const char* now[] = {"000121 fox", "000122 editor screen buffer window",
                       "000123 page", "000124 the quick brown"};
  struct Case {
    bool bce;
    const char* bytes;
  };
  const Case cases[] = {
      {true,
       "\x1b[?25l\x1b[4C21 fox\x1b[K\n\x1b[6D22 editor screen buffer window\x1b[3;5H23 page\x1b[K"
       "\n\x1b[7D2\x1b[18C   \x1b[H\x1b[?25h"},
      {false,
       "\x1b[?25l\x1b[4C21 fox                        \x1b[2;5H22 editor screen buffer window"
       "\x1b[3;5H23 page                      \x1b[4;5H2\x1b[18C   \x1b[H\x1b[?25h"},
  };
  for (const Case& c : cases) {
    FrameWriter writer({16, true, false, true, c.bce});
    Screen s(5, 40);
    for (int r = 0; r < 4; ++r) s.put(r, 0, was[r]);
    writer.render(s.frame());
    size_t allowance = 0;
    for (int r = 0; r < 4; ++r) {
      s.put(r, 0, std::string(40, ' '));
      s.put(r, 0, now[r]);
      allowance += strlen(now[r]) + 8;
    }
    const std::string bytes = writer.render(s.frame());
    EXPECT_EQ(bytes, c.bytes);
    if (c.bce) {
      EXPECT_LE(bytes.size(), allowance);
    }
  }
}

// Erasing pays only where it replaces more blanks than its own 3 bytes.
TEST(FrameWriter, AFewBlanksAreSentRatherThanErased) {
  struct Case {
    const char* was;
    const char* now;
    const char* bytes;
  };
  const Case cases[] = {
      {"abcdefgh    ", "abcde       ", "\x1b[5C   \r"},
      {"abcdefgh    ", "abcd        ", "\x1b[4C\x1b[K\r"},
      {"abcdefgh    ", "abcdefg     ", "\x1b[7C \r"},
  };
  for (const Case& c : cases) {
    FrameWriter writer;
    Screen s(1, 12);
    s.put(0, 0, c.was);
    writer.render(s.frame());
    s.put(0, 0, c.now);
    EXPECT_EQ(writer.render(s.frame()), c.bytes) << c.now;
  }
}

TEST(FrameWriter, SynchronizedOutputWrapsFramesOfSeveralRuns) {
  FrameWriter writer({16, true, true, true});
  Screen s(3, 4);
  writer.render(s.frame());
  s.put(0, 0, "a");
  s.put(2, 0, "b");
  s.cursor_row = 2;
  s.cursor_col = 1;
  EXPECT_EQ(writer.render(s.frame()), "\x1b[?2026ha\r\n\nb\x1b[?2026l");
  s.put(2, 1, "c");  // one run needs no wrapping
  s.cursor_col = 2;
  EXPECT_EQ(writer.render(s.frame()), "c");
}

TEST(FrameWriter, TextMovedSidewaysIsShiftedWhereTheTerminalCan) {
  struct Case {
    const char* was;
    const char* now;
    bool bce;
    int cursor_was, cursor_now;
    const char* bytes;
  };
  const Case cases[] = {
      {"abcdefgh        ", "abXcdefgh       ", true, 2, 3, "\x1b[@X"},  // one typed
      {"abcdefgh        ", "abXYZcdefgh     ", true, 2, 5, "\x1b[3@XYZ"},
      {"abcdefgh        ", "abcefgh         ", true, 3, 3, "\x1b[P"},  // one deleted
      {"abcdefghijklmnop", "abcdhijklmnop   ", true, 4, 4, "\x1b[3P"},
      // Without back colour erase the blanks a deletion brings in would
      // have the terminal's own colours: sent again, or no shift at all.
      {"abcdefghijklmnop", "abcdhijklmnop   ", false, 4, 4, "\x1b[3P\x1b[9C   \r\x1b[4C"},
      {"abcdefgh        ", "abcefgh         ", false, 3, 3, "efgh \x1b[5D"},
      // The inserted blanks are drawn even where the old cells matched.
      {"AXYZWVUTSRQP    ", "AQYXYZWVUTSRQP  ", true, 1, 3, "\x1b[2@QY"},
      {"abcdefgh        ", "abcdefgX        ", true, 7, 8, "X"},  // nothing to shift
  };
  for (const Case& c : cases) {
    FrameWriter writer({16, true, false, true, c.bce, true});
    Screen s(1, 16);
    s.put(0, 0, c.was);
    s.cursor_col = c.cursor_was;
    writer.render(s.frame());
    s.put(0, 0, c.now);
    s.cursor_col = c.cursor_now;
    EXPECT_EQ(writer.render(s.frame()), c.bytes) << c.now;
  }
  // Terminals without the sequences get the row's cells again.
  FrameWriter plain;
  Screen s(1, 16);
  s.put(0, 0, "abcdefgh        ");
  s.cursor_col = 2;
  plain.render(s.frame());
  s.put(0, 0, "abXcdefgh       ");
  s.cursor_col = 3;
  EXPECT_EQ(plain.render(s.frame()), "Xcdefgh\x1b[6D");
}

TEST(FrameWriter, AttributeBit7IsBlinkOrBrightBackground) {
  struct Case {
    TerminalTraits traits;
    bool blink;
    const char* sgr;
  };
  const Case cases[] = {
      {{16, true, false, true}, true, "\x1b[0;93;44;5m"},
      {{16, true, false, true}, false, "\x1b[0;93;104m"},
      {{8, true, false, true}, false, "\x1b[0;33;104;1m"},   // bright as bold
      {{16, false, false, true}, false, "\x1b[0;93;44;5m"},  // Linux console
  };
  for (const Case& c : cases) {
    FrameWriter writer(c.traits);
    Screen s(1, 2);
    s.blink = c.blink;
    s.put(0, 0, "ab", 0x9E);  // yellow on blue, bit 7 set
    s.cursor_visible = false;
    EXPECT_EQ(writer.render(s.frame()),
              std::string("\x1b[?25l\x1b[0m\x1b[H\x1b[2J") + c.sgr + "ab")
        << c.sgr + 2;
  }
}

TEST(FrameWriter, CursorVisibilityFollowsTheFrame) {
  FrameWriter writer;
  Screen s(1, 4);
  writer.render(s.frame());
  s.cursor_visible = false;
  EXPECT_EQ(writer.render(s.frame()), "\x1b[?25l");
  s.cursor_visible = true;
  s.cursor_col = 2;
  EXPECT_EQ(writer.render(s.frame()), "\x1b[2C\x1b[?25h");
}

TEST(FrameWriter, CellBytesAreDrawnAsCodePage437Glyphs) {
  FrameWriter writer;
  Screen s(1, 4);
  writer.render(s.frame());
  s.at(0, 0) = {0x1B, 0x07};  // ESC in a file name must not reach the terminal
  s.at(0, 1) = {0xB3, 0x07};
  s.at(0, 2) = {0x00, 0x07};
  s.at(0, 3) = {0x9B, 0x07};  // the 8-bit CSI byte
  s.cursor_col = 0;
  EXPECT_EQ(writer.render(s.frame()), "←│ ¢\r");
  FrameWriter ascii({16, true, false, false});
  ascii.render(Screen(1, 4).frame());
  EXPECT_EQ(ascii.render(s.frame()), "?| ?\r");
}

TEST(Cp437, NoGlyphIsAControlByte) {
  for (int ch = 0; ch < 256; ++ch) {
    const std::string glyph = cp437_utf8(uint8_t(ch));
    ASSERT_FALSE(glyph.empty()) << ch;
    for (unsigned char b : glyph) EXPECT_TRUE(b >= 0x20 && b != 0x7F) << ch;
    // C1 controls are U+0080-U+009F, written C2 80 to C2 9F.
    EXPECT_FALSE(glyph.size() == 2 && uint8_t(glyph[0]) == 0xC2 && uint8_t(glyph[1]) < 0xA0) << ch;
  }
  EXPECT_STREQ(cp437_utf8(0x01), "☺");
  EXPECT_STREQ(cp437_utf8(0x7F), "⌂");
  EXPECT_STREQ(cp437_utf8(0xDB), "█");
  EXPECT_STREQ(cp437_utf8(0xFF), " ");
}

// The code point of a glyph of one, two or three UTF-8 bytes.
uint32_t code_point_of(const std::string& glyph) {
  static constexpr uint8_t LEAD_BITS[] = {0, 0x7F, 0x1F, 0x0F};
  uint32_t cp = uint8_t(glyph[0]) & LEAD_BITS[glyph.size()];
  for (size_t i = 1; i < glyph.size(); ++i) cp = cp << 6 | (uint8_t(glyph[i]) & 0x3F);
  return cp;
}

// Every byte but the blank 00h is typed back from its own glyph.
TEST(Cp437, EachGlyphNamesItsByte) {
  for (int ch = 1; ch < 0xFF; ++ch) {
    EXPECT_EQ(cp437_from_unicode(code_point_of(cp437_utf8(uint8_t(ch)))), ch) << ch;
  }
  EXPECT_EQ(cp437_from_unicode(0x263A), 0x01);  // ☺
  EXPECT_EQ(cp437_from_unicode(0x00A0), 0xFF);  // no-break space
  EXPECT_EQ(cp437_from_unicode(0x20AC), std::nullopt);  // € is not in the code page
  EXPECT_EQ(cp437_from_unicode(0x0000), std::nullopt);
  EXPECT_EQ(cp437_from_unicode(0x000D), std::nullopt);  // a control is not a glyph
}

}  // namespace
}  // namespace host
