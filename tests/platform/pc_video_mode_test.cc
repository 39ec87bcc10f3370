/*
 * Changes the text mode of the emulated adapter and the size of the terminal, and checks that the
 * editor's screen follows. Three sizes are in play: the mode's, the terminal's and the editor's
 * own, which the user may also set by command. The editor takes in a new terminal size when it
 * next reads the keyboard, so the tests type and read a key after each resize. last_row is the
 * number of rows less one.
 */
#include <cstdlib>
#include <cstring>

#include "core/window_commands.h"
#include "tests/platform/pc_fixture.h"

namespace {

using PcVideoMode = PcDriverTest;

TEST_F(PcVideoMode, OpenFindsTheVgaAndSizesTheScreenToItsMode) {
  const PcDriver& d = pc_driver();
  // The display type stands for the mode in use, not for the adapter: it is CGA at 25 rows though
  // a VGA was found.
  EXPECT_EQ(d.display_type, PC_CGA);
  EXPECT_TRUE(d.has_ega);
  EXPECT_TRUE(d.has_vga);
  EXPECT_STREQ(ed->sres, "CGA");
  EXPECT_EQ(ed->term.last_row, 24);
  EXPECT_EQ(ed->term.cols, 80);
  EXPECT_EQ(ed->term.ext_margin, 8);
  EXPECT_EQ(ed->term.ext_scroll, 64);
  EXPECT_TRUE(ed->term_has_reverse);
}

// The terminal is as tall as the tallest mode, so the screen takes each
// mode's whole size.
TEST_F(PcVideoMode, SetResolutionSwitchesRowsAndColumns) {
  start(50, 80);
  struct Case {
    const char* name;
    int rows, cols;
  } cases[] = {{"VGA", 50, 80}, {"EGA", 43, 80}, {"VGA12", 12, 80},
               {"CGA40", 25, 40}, {"VGA", 50, 80}, {"CGA", 25, 80}};
  for (const Case& c : cases) {
    ASSERT_TRUE(ed->term.set_resolution(c.name)) << c.name;
    EXPECT_STREQ(ed->sres, c.name);
    EXPECT_EQ(video_rows(), c.rows) << c.name;
    EXPECT_EQ(video_cols(), c.cols) << c.name;
    EXPECT_EQ(ed->term.last_row, c.rows - 1) << c.name;
    EXPECT_EQ(ed->term.cols, c.cols) << c.name;
  }
}

TEST_F(PcVideoMode, RowAddressesFollowTheMode) {
  ASSERT_TRUE(ed->term.set_resolution("CGA40"));
  std::string text(40, '4');
  write_row(10, reinterpret_cast<const uint8_t*>(text.data()), 7, 0);
  // A row in this mode is 40 cells of two bytes, so row 10 starts at byte 800 and its last
  // character is at 878. Addresses kept from an 80-column mode would start it at 1600.
  EXPECT_EQ(*pc::far_pointer(pc::COLOR_VIDEO_SEG, 10 * 40 * 2), '4');
  EXPECT_EQ(*pc::far_pointer(pc::COLOR_VIDEO_SEG, 10 * 40 * 2 + 39 * 2), '4');
}

TEST_F(PcVideoMode, AShrunkScreenKeepsItsSizeButIsRedrawn) {
  ASSERT_EQ(change_screen_size(TRUE, 20), TRUE);
  // Wipes 50 rows of 80 two-byte cells, 8000 bytes, so that whatever is found there later was
  // written after this point.
  std::memset(pc::far_pointer(pc::COLOR_VIDEO_SEG, 0), 0, 50 * 160);
  ASSERT_TRUE(ed->term.set_resolution("VGA"));
  EXPECT_EQ(ed->term.last_row, 19);
  EXPECT_EQ(video_rows(), 50);
  // The window's mode line, one row above the message line, is drawn again.
  EXPECT_NE(text_at(18, 0, 80), std::string(80, ' '));
  // Zeros would mean that nothing was written to the row, and spaces that it was merely cleared,
  // so both have to be ruled out.
  EXPECT_NE(text_at(18, 0, 80), std::string(80, '\0'));
}

// The rules for a terminal smaller than the mode; the screens drawn for
// them are in the end-to-end tests.
TEST_F(PcVideoMode, TheScreenIsSizedToASmallerTerminalAndBack) {
  // Each direction takes the smaller of terminal and mode: 40 by 100 still gives 25 by 80, while
  // 20 by 60 is taken as it is.
  struct Case {
    int terminal_rows, terminal_cols, rows, cols;
  } cases[] = {{24, 80, 24, 80}, {25, 80, 25, 80}, {40, 100, 25, 80}, {20, 60, 20, 60},
               {2, 5, 3, 10}};  // never below the smallest screen
  for (const Case& c : cases) {
    console->resize(c.terminal_rows, c.terminal_cols);
    console->type_key('k', 0x25);
    EXPECT_EQ(ed->term.get_char(), 'k');
    EXPECT_EQ(ed->term.last_row, c.rows - 1) << c.terminal_rows;
    EXPECT_EQ(ed->term.cols, c.cols) << c.terminal_cols;
    EXPECT_EQ(video_rows(), 25);  // the mode stays
    EXPECT_EQ(console->frame_rows(), c.rows);
    EXPECT_EQ(console->frame_cols(), c.cols);
  }
}

TEST_F(PcVideoMode, AShrunkScreenKeepsItsSizeWhileTheTerminalHoldsIt) {
  ASSERT_EQ(change_screen_size(TRUE, 20), TRUE);
  console->resize(22, 80);
  console->type_key('k', 0x25);
  ed->term.get_char();
  // The 20 rows the user chose fit in 22, so nothing changes. The 15 rows set next do not hold
  // them, and the screen gives way.
  EXPECT_EQ(ed->term.last_row, 19);
  console->resize(15, 70);
  console->type_key('k', 0x25);
  ed->term.get_char();
  EXPECT_EQ(ed->term.last_row, 14);
  EXPECT_EQ(ed->term.cols, 70);
}

// Made bigger than the terminal by the user, the screen is shown whole,
// for the console to fit onto the terminal.
TEST_F(PcVideoMode, AScreenBiggerThanTheTerminalIsShownWhole) {
  start(20, 80);
  EXPECT_EQ(ed->term.last_row, 19);
  ASSERT_EQ(change_screen_size(TRUE, 25), TRUE);
  ed->term.flush();
  // Polling the keyboard is what makes the console show video memory, so flush alone would leave
  // the old frame to be measured.
  type_ahead();
  EXPECT_EQ(console->frame_rows(), 25);
  ASSERT_EQ(change_screen_size(TRUE, 10), TRUE);
  ed->term.flush();
  type_ahead();
  // The frame goes back to the terminal's 20 rows and does not shrink to the 10 of the editor's
  // screen.
  EXPECT_EQ(console->frame_rows(), 20);
}

TEST_F(PcVideoMode, UnknownNamesAreRefusedAndKeepTheMode) {
  // Names must match exactly: small letters and a trailing space are both turned down.
  for (const char* name : {"vga", "XGA", "", "VGA "}) {
    EXPECT_FALSE(ed->term.set_resolution(name)) << '"' << name << '"';
    EXPECT_STREQ(ed->sres, "CGA");
    EXPECT_EQ(video_rows(), 25);
  }
  EXPECT_EQ(pc_set_mode(6), FALSE);
  EXPECT_EQ(pc_set_mode(-1), FALSE);
}

TEST_F(PcVideoMode, ModesTheAdapterLacksAreRefused) {
  start(50, 80);
  // Opening the display detects the adapter, so the flag can be changed only after start.
  pc_driver().has_vga = false;
  EXPECT_FALSE(ed->term.set_resolution("VGA"));
  EXPECT_STREQ(ed->sres, "CGA");
  EXPECT_EQ(ed->term.last_row, 24);
  EXPECT_TRUE(ed->term.set_resolution("EGA"));
  EXPECT_EQ(ed->term.last_row, 42);

  pc_driver().has_ega = false;
  // Leaves the 43-row mode first, so that the 25 rows checked below show the refused switch
  // changed nothing.
  EXPECT_TRUE(ed->term.set_resolution("CGA"));
  EXPECT_FALSE(ed->term.set_resolution("EGA"));
  EXPECT_EQ(video_rows(), 25);
}

TEST_F(PcVideoMode, CloseRestoresTheModeFoundAtOpen) {
  ASSERT_TRUE(ed->term.set_resolution("VGA"));
  ed->term.close();
  EXPECT_EQ(pc_driver().display_type, -1);
  EXPECT_EQ(video_rows(), 25);
  EXPECT_EQ(ed->term.last_row, 24);
}

TEST_F(PcVideoMode, A40ColumnStartIsDetectedAndRestored) {
  // The steps of start are written out here because the mode has to be changed after the platform
  // is attached and before the editor opens and looks at it.
  console = std::make_unique<host::HeadlessConsole>(25, 80);
  pc_platform_attach(*console);
  pc::Registers r;
  r.ax = 0x0001;  // 40-column colour text, as another program may leave it
  pc::int86(0x10, r);
  editor_new(pc_terminal());
  vt_init();
  text_model_init();
  EXPECT_STREQ(ed->sres, "CGA40");
  EXPECT_EQ(ed->term.cols, 40);

  ASSERT_TRUE(ed->term.set_resolution("CGA"));
  ed->term.close();
  // Close goes back to the mode that was found, 40 columns, and not to a fixed default.
  EXPECT_EQ(video_cols(), 40);
}

TEST_F(PcVideoMode, AMonochromeAdapterIsDetectedAndShownFromItsOwnMemory) {
  // SetUp has already opened a colour machine, so the variable is set and start is run again. It
  // is removed straight after, or the tests that follow would get a monochrome adapter too.
  setenv("QW_MONO", "1", 1);
  start();
  unsetenv("QW_MONO");
  EXPECT_STREQ(ed->sres, "MONO");
  std::string text(80, 'm');
  write_row(0, reinterpret_cast<const uint8_t*>(text.data()), 7, 0);
  EXPECT_EQ(text_at(0, 0, 3, pc::MONO_VIDEO_SEG), "mmm");
  type_ahead();  // the console shows video memory at the next keyboard poll
  EXPECT_EQ(console->row_text(0).substr(0, 3), "mmm");
}

}  // namespace
