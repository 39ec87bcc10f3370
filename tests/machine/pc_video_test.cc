#include <cstring>

#include "machine/pc/video.h"
#include "tests/machine/pc_fixture.h"

namespace {

using VideoTest = PcTest;

struct ModeCase {
  int scan_select;    // AH=12h BL=30h AL=..., or -1 for none
  uint8_t mode;       // AH=00h
  uint16_t font;      // AX=11xxh, or 0 for none
  int rows, cols;
};

TEST_F(VideoTest, ModeScanLinesAndFontGiveTheRowCount) {
  // The cases share one machine, and rows are scan lines divided by font height, rounded down.
  // Selections 0, 1 and 2 mean 200, 350 and 400 lines: 350 / 8 gives 43, 200 / 16 gives 12, and
  // 400 / 14 gives 28.
  const ModeCase cases[] = {
      {-1, 3, 0, 25, 80},      {1, 3, 0x1112, 43, 80}, {2, 3, 0x1112, 50, 80},
      {0, 3, 0x1114, 12, 80},  {2, 3, 0, 25, 80},      {1, 3, 0, 25, 80},
      {2, 1, 0, 25, 40},       {2, 3, 0x1111, 28, 80},
  };
  for (const ModeCase& c : cases) {
    if (c.scan_select >= 0) {
      EXPECT_EQ(call(0x10, uint16_t(0x1200 | c.scan_select), 0x30).al(), 0x12);
    }
    // The scan-line choice takes effect at a mode set, and a mode set loads its default font
    // again. The select must therefore come before this call and the font after it.
    call(0x10, c.mode);
    if (c.font) call(0x10, c.font, 0);
    const pc::Registers info = call(0x10, 0x0F00);
    EXPECT_EQ(info.al(), c.mode);
    EXPECT_EQ(info.ah(), c.cols);
    const pc::Memory& memory = pc::machine().memory();
    EXPECT_EQ(memory.byte(0x40, pc::BDA_ROWS_MINUS_ONE) + 1, c.rows) << c.scan_select << " " << c.font;
    EXPECT_EQ(pc::machine().video().rows(), c.rows);
    EXPECT_EQ(pc::machine().video().cols(), c.cols);
  }
}

TEST_F(VideoTest, AdapterIsAColourVga) {
  // Bits 4 and 5 give the initial video mode: 10b is 80-column colour, 11b is monochrome.
  EXPECT_EQ(call(0x11, 0).ax & 0x30, 0x20);
  // BH goes in as FFh so that an unanswered call fails the mask, which lets through only BH 0 or 1
  // and BL 0 to 3.
  const pc::Registers ega = call(0x10, 0x1200, 0xFF10);
  EXPECT_EQ(ega.bx & 0xFEFC, 0);  // the EGA test of the driver passes
  const pc::Registers vga = call(0x10, 0x1A00);
  // AL returning 1Ah says the call is supported; BL 08h is a VGA with a colour display, 07h one
  // with a monochrome display.
  EXPECT_EQ(vga.al(), 0x1A);
  EXPECT_EQ(vga.bl(), 0x08);
}

class MonoVideoTest : public PcTest {
 protected:
  MonoVideoTest() : PcTest(true, pc::Options{true}) {}
};

TEST_F(MonoVideoTest, MonochromeAdapterUsesMode7AtB000) {
  EXPECT_EQ(call(0x11, 0).ax & 0x30, 0x30);
  EXPECT_EQ(call(0x10, 0x0F00).al(), 7);
  call(0x10, 0x0003);  // no colour modes on this adapter
  EXPECT_EQ(call(0x10, 0x0F00).al(), 7);
  EXPECT_EQ(call(0x10, 0x1A00).bl(), 0x07);
  std::memcpy(pc::far_pointer(0xB000, 0), "M\x70", 2);
  poll_keyboard();
  EXPECT_EQ(console.cell(0, 0), (host::Cell{'M', 0x70}));
}

TEST_F(VideoTest, StatusPortRetraceBitToggles) {
  // The bit changes with each read, not with time, so a program's wait loop ends after a few
  // reads.
  const uint8_t first = pc::inp(0x3DA) & pc::STATUS_RETRACE;
  const uint8_t second = pc::inp(0x3DA) & pc::STATUS_RETRACE;
  EXPECT_NE(first, second);
  // The driver's wait: until bit 3 is clear, then until it is set.
  int reads = 0;
  while ((pc::inp(0x3DA) & 8) && reads < 10) ++reads;
  while (!(pc::inp(0x3DA) & 8) && reads < 10) ++reads;
  // Both loops stop at ten reads, so a stuck bit fails here instead of hanging the test.
  EXPECT_LT(reads, 10);
}

TEST_F(VideoTest, VideoMemoryIsShownAtTheNextKeyboardPoll) {
  // A cell is two bytes, character then attribute, so row 2, column 5 starts at byte 330.
  std::memcpy(pc::far_pointer(0xB800, (2 * 80 + 5) * 2), "H\x1e" "i\x1e", 4);
  call(0x10, 0x0200, 0, 0, 0x0206);  // cursor to row 2, column 6
  // Counted after the cursor call, so that the difference belongs to the poll alone.
  const int before = console.presents();
  EXPECT_NE(console.cell(2, 5).ch, 'H');
  poll_keyboard();
  EXPECT_EQ(console.presents(), before + 1);
  EXPECT_EQ(console.cell(2, 5), (host::Cell{'H', 0x1E}));
  EXPECT_EQ(console.cell(2, 6), (host::Cell{'i', 0x1E}));
  EXPECT_EQ(console.cursor_row(), 2);
  EXPECT_EQ(console.cursor_col(), 6);
  EXPECT_TRUE(console.cursor_visible());
  poll_keyboard();  // nothing changed: nothing presented
  EXPECT_EQ(console.presents(), before + 1);
  call(0x21, 0x4406);  // the DOS input-status poll presents too
  EXPECT_EQ(console.presents(), before + 1);
}

// A program sized to a smaller terminal shows only the part it uses.
TEST_F(VideoTest, OnlyTheAreaInUseIsShown) {
  EXPECT_EQ(pc::host_display_size(), (pc::DisplaySize{25, 80}));
  std::memcpy(pc::far_pointer(0xB800, (23 * 80 + 59) * 2), "a\x07" "b\x07", 4);
  pc::use_display_area(24, 60);
  poll_keyboard();
  EXPECT_EQ(console.frame_rows(), 24);
  EXPECT_EQ(console.frame_cols(), 60);
  EXPECT_EQ(console.cell(23, 59).ch, 'a');
  EXPECT_EQ(console.cell(23, 60).ch, ' ');
  pc::use_display_area(0, 0);  // the whole mode again
  poll_keyboard();
  EXPECT_EQ(console.frame_rows(), 25);
  EXPECT_EQ(console.cell(23, 60).ch, 'b');
  pc::use_display_area(50, 100);  // never more than the mode
  poll_keyboard();
  EXPECT_EQ(console.frame_rows(), 25);
  EXPECT_EQ(console.frame_cols(), 80);
}

// The idle call shows the picture and returns once input is there (the
// headless console never waits), saying it is supported.
TEST_F(VideoTest, TheIdleCallShowsThePictureAndIsSupported) {
  std::memcpy(pc::far_pointer(0xB800, 0), "z\x07", 2);
  console.type_key('k', 0x25);
  EXPECT_EQ(call(0x2F, 0x1680).al(), 0);
  EXPECT_EQ(console.cell(0, 0).ch, 'z');
  EXPECT_EQ(call(0x16, 0x1000).al(), 'k');  // the key is still there to read
}

TEST_F(VideoTest, CursorShapeAndCrtcRegisterHideTheCursor) {
  // Bit 5 of CH, the 20h here, switches the cursor off.
  call(0x10, 0x0100, 0, 0x2000);
  poll_keyboard();
  EXPECT_FALSE(console.cursor_visible());
  call(0x10, 0x0100, 0, 0x0607);
  poll_keyboard();
  EXPECT_TRUE(console.cursor_visible());
  // The first port selects a register and the second holds its value. Register 0Ah is the cursor
  // start, where bit 5 of 26h again means off.
  pc::outp(0x3D4, 0x0A);
  pc::outp(0x3D5, 0x26);
  poll_keyboard();
  EXPECT_FALSE(console.cursor_visible());
  pc::outp(0x3D4, 0x0A);
  EXPECT_EQ(pc::inp(0x3D5), 0x26);
}

TEST_F(VideoTest, CursorReadsBackFromTheBiosDataAreaEvenPastTheEdge) {
  call(0x10, 0x0200, 0, 0, 0x0355);  // row 3, column 85 of 80
  const pc::Registers at = call(0x10, 0x0300);
  EXPECT_EQ(at.dh(), 3);
  EXPECT_EQ(at.dl(), 85);
  EXPECT_EQ(at.cx, 0x0607);
  pc::outp(0x3D4, 0x0E);  // the CRT controller's offset moves the picture's
  pc::outp(0x3D5, 0x00);  // cursor only, as on the hardware
  pc::outp(0x3D4, 0x0F);
  pc::outp(0x3D5, 0x00);
  // The position comes from the BIOS data area, so the zero offset just written does not show.
  EXPECT_EQ(call(0x10, 0x0300).dx, 0x0355);
}

TEST_F(VideoTest, WriteScrollAndClearStayInsideTheMode) {
  call(0x10, 0x0200, 0, 0, 0x184E);  // row 24, column 78
  call(0x10, 0x0958, 0x001F, 5);     // 'X' five times: only 2 cells left
  // Row 24, column 79 is cell 1999 at byte 3998, so byte 4000 is the first one past the screen.
  EXPECT_EQ(pc::machine().memory().byte(0xB800, (24 * 80 + 79) * 2), 'X');
  EXPECT_EQ(pc::machine().memory().byte(0xB800, 4000), ' ');  // past the screen
  call(0x10, 0x0200, 0, 0, 0x0100);
  call(0x10, 0x0941, 0x0007, 1);   // 'A' at row 1
  // BH is the attribute for the line that opens at the bottom, and DX is the lower right corner,
  // row 24, column 79.
  call(0x10, 0x0601, 0x7000, 0, 0x184F);  // scroll up one line
  poll_keyboard();
  EXPECT_EQ(console.cell(0, 0).ch, 'A');
  EXPECT_EQ(console.cell(24, 0), (host::Cell{' ', 0x70}));
  // A count of 0 clears the whole window; right column FFh is cut to 79.
  call(0x10, 0x0600, 0x1E00, 0x0000, 0x00FF);  // clear row 0 (clipped right)
  poll_keyboard();
  EXPECT_EQ(console.cell(0, 0), (host::Cell{' ', 0x1E}));
  EXPECT_EQ(console.cell(0, 79), (host::Cell{' ', 0x1E}));
  // The clipped clear must not run on into row 1.
  EXPECT_EQ(console.cell(1, 0).attr, 0x07);
}

TEST_F(VideoTest, BlinkBitFollowsTheAttributeControl) {
  poll_keyboard();
  EXPECT_TRUE(console.blink());
  call(0x10, 0x1003, 0x0000);
  poll_keyboard();
  EXPECT_FALSE(console.blink());
}

}  // namespace
