#include <cstring>

#include "machine/pc/mouse_driver.h"
#include "tests/machine/host_printers.h"
#include "tests/machine/pc_fixture.h"

namespace {

using KeyboardTest = PcTest;

// AX holds the scan code in its high byte and the character in its low byte: 1E61h is scan 1Eh
// with 'a' (61h).
TEST_F(KeyboardTest, ExtendedReadGivesTerminalKeysAsBiosPairs) {
  console.type_bytes("a\x1b[A\x1b[1;5D\x1bx");
  EXPECT_EQ(call(0x16, 0x1000).ax, 0x1E61);
  EXPECT_EQ(call(0x16, 0x1000).ax, 0x48E0);  // grey Up
  EXPECT_EQ(call(0x16, 0x1000).ax, 0x73E0);  // grey Ctrl-Left
  // Asked between two reads: the Ctrl of the key just taken still shows while Alt-X waits.
  EXPECT_EQ(call(0x16, 0x0200).al() & host::SHIFT_CTRL, host::SHIFT_CTRL);
  EXPECT_EQ(call(0x16, 0x1000).ax, 0x2D00);  // Alt-X
}

TEST_F(KeyboardTest, StatusPeeksWithoutRemoving) {
  EXPECT_TRUE(call(0x16, 0x1100).zflag());
  console.type_key(0xE0, 0x50);
  pc::Registers status = call(0x16, 0x1100);
  EXPECT_FALSE(status.zflag());
  EXPECT_EQ(status.ax, 0x50E0);
  EXPECT_EQ(call(0x16, 0x0100).ax, 0x5000);  // the old service hides the E0h
  EXPECT_EQ(call(0x16, 0x0000).ax, 0x5000);
  EXPECT_TRUE(call(0x16, 0x1100).zflag());
  console.type_key(0xE0, 0x00);  // alpha, given by its code: no grey key
  EXPECT_EQ(call(0x16, 0x0100).ax, 0x00E0);
  EXPECT_EQ(call(0x16, 0x0000).ax, 0x00E0);
}

TEST_F(KeyboardTest, KeysBeyondTheBiosRingWaitInOrder) {
  // A PC BIOS ring of 16 words holds 15 keys, so part of these twenty must wait outside it. For i
  // = 2 the pair reads back as 0263h.
  for (int i = 0; i < 20; ++i) console.type_key(uint8_t('a' + i), uint8_t(i));
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(call(0x16, 0x1000).ax, uint16_t(i << 8 | ('a' + i))) << i;
  }
  EXPECT_TRUE(call(0x16, 0x1100).zflag());
}

using MouseTest = PcTest;

class NoMouseTest : public PcTest {
 protected:
  NoMouseTest() : PcTest(false) {}
};

TEST_F(NoMouseTest, VectorIsAnIretAndResetFindsNothing) {
  const pc::Registers vector = call(0x21, 0x3533);
  // This has to stop the test, because the next check reads through the address.
  ASSERT_FALSE(vector.es == 0 && vector.bx == 0);
  // CFh is the IRET opcode, by which a program tells an empty handler from a driver.
  EXPECT_EQ(*pc::far_pointer(vector.es, vector.bx), 0xCF);
  EXPECT_EQ(call(0x33, 0x0000).ax, 0);
}

TEST_F(MouseTest, VectorIsInstalledAndResetReportsButtons) {
  const pc::Registers vector = call(0x21, 0x3533);
  EXPECT_FALSE(vector.es == 0 && vector.bx == 0);
  EXPECT_NE(*pc::far_pointer(vector.es, vector.bx), 0xCF);
  const pc::Registers reset = call(0x33, 0x0000);
  EXPECT_EQ(reset.ax, 0xFFFF);
  EXPECT_EQ(reset.bx, 3);
}

TEST_F(MouseTest, EveryPressAndReleaseIsSeenInPixels) {
  call(0x33, 0x0000);
  // A click whose press and release arrive in one read.
  console.type_bytes("\x1b[<0;11;6M\x1b[<0;11;6m\x1b[<22;1;3M");
  // Each status call moves on by one event, so a quick click is not lost. The report counts from
  // 1: column 11, row 6 becomes 10 * 8 = 80 and 5 * 8 = 40.
  pc::Registers r = call(0x33, 0x0003);
  EXPECT_EQ(r.bx, 1);
  EXPECT_EQ(r.cx, 80);
  EXPECT_EQ(r.dx, 40);
  EXPECT_EQ(call(0x33, 0x0003).bx, 0);
  // Code 22 is 2 for the right button, 4 for Shift and 16 for Ctrl.
  r = call(0x33, 0x0003);  // right press with Shift and Ctrl
  EXPECT_EQ(r.bx, 2);
  EXPECT_EQ(r.cx, 0);
  EXPECT_EQ(r.dx, 16);
  EXPECT_EQ(call(0x16, 0x0200).al(), host::SHIFT_LEFT | host::SHIFT_CTRL);
  EXPECT_EQ(call(0x33, 0x0003).bx, 2);  // nothing new: the same state
}

TEST_F(MouseTest, TheIdleCallDropsTheEventsNoPositionReadTook) {
  call(0x33, 0x0000);
  console.move_mouse(2, 5, host::MOUSE_LEFT);
  console.move_mouse(3, 6, 0);
  call(0x2F, 0x1680);
  pc::Registers r = call(0x33, 0x0003);
  EXPECT_EQ(r.bx, 0);  // the pointer where the last event left it
  EXPECT_EQ(r.cx, 6 * 8);
  EXPECT_EQ(r.dx, 3 * 8);
  console.move_mouse(4, 7, host::MOUSE_RIGHT);
  EXPECT_EQ(call(0x33, 0x0003).bx, 2);
}

TEST_F(MouseTest, AReportFarOffTheScreenStopsAtItsEdge) {
  call(0x33, 0x0000);
  console.type_bytes("\x1b[<0;2147483647;2147483647M");
  pc::Registers r = call(0x33, 0x0003);
  EXPECT_EQ(r.bx, 1);
  EXPECT_EQ(r.cx, 639);
  EXPECT_EQ(r.dx, 199);
}

TEST_F(MouseTest, FortyColumnModeCountsSixteenPixelsPerColumn) {
  call(0x10, 0x0001);
  call(0x33, 0x0000);
  // Column 39 gives 624, within the same 640 pixels that 80 columns of 8 span.
  console.move_mouse(3, 39, host::MOUSE_LEFT);
  EXPECT_EQ(call(0x33, 0x0003).cx, 39 * 16);
}

TEST_F(MouseTest, SetPositionAndVerticalRangeClip) {
  call(0x33, 0x0000);
  call(0x33, 0x0008, 0, 0, 24 * 8);
  // Row 30 asks for pixel 240 and gets the limit, 192; the column is in range and stays.
  call(0x33, 0x0004, 0, 79 * 8, 30 * 8);
  pc::Registers r = call(0x33, 0x0003);
  EXPECT_EQ(r.cx, 79 * 8);
  EXPECT_EQ(r.dx, 24 * 8);
  console.move_mouse(40, 2, 0);
  EXPECT_EQ(call(0x33, 0x0003).dx, 24 * 8);
}

TEST_F(MouseTest, TheWheelCountsInBhOnceTheProgramAsksForIt) {
  call(0x33, 0x0000);
  console.type_bytes("\x1b[<65;3;2M");
  pc::Registers r = call(0x33, 0x0003);
  EXPECT_EQ(r.bx, 0);  // a program that knows no wheel sees none
  EXPECT_EQ(r.cx, 16);
  EXPECT_EQ(r.dx, 8);
  const pc::Registers wheel = call(0x33, 0x0011);
  EXPECT_EQ(wheel.ax, 0x574D);
  EXPECT_EQ(wheel.cx & 1, 1);
  console.type_bytes("\x1b[<1;3;2M\x1b[<64;3;2M\x1b[<65;3;2M");
  EXPECT_EQ(call(0x33, 0x0003).bx, 0x0004);  // the middle press, no notch
  EXPECT_EQ(call(0x33, 0x0003).bx, 0xFF04);  // one notch up, the button held
  EXPECT_EQ(call(0x33, 0x0003).bx, 0x0104);  // one down
  EXPECT_EQ(call(0x33, 0x0003).bx, 0x0004);  // nothing since: the count was taken
  call(0x33, 0x0000);
  console.type_bytes("\x1b[<65;3;2M");
  EXPECT_EQ(call(0x33, 0x0003).bh(), 0);  // a reset forgets the request
}

TEST_F(MouseTest, ShowAndHideCountLikeTheDriver) {
  pc::MouseDriver& mouse = pc::machine().mouse();
  call(0x33, 0x0000);
  EXPECT_FALSE(mouse.cursor_shown());  // hidden after a reset
  call(0x33, 0x0001);
  EXPECT_TRUE(mouse.cursor_shown());
  // The count stops at shown: reset hides, one show reveals, a second adds nothing. Hides do add
  // up.
  call(0x33, 0x0001);  // a second show does not need a second hide
  call(0x33, 0x0002);
  EXPECT_FALSE(mouse.cursor_shown());
  call(0x33, 0x0002);
  call(0x33, 0x0001);
  EXPECT_FALSE(mouse.cursor_shown());  // two hides need two shows
  call(0x33, 0x0001);
  EXPECT_TRUE(mouse.cursor_shown());
  // The terminal draws the pointer: the cells stay as video memory has them.
  std::memcpy(pc::far_pointer(0xB800, 0), "Z\x1e", 2);
  // The poll is what copies video memory to the console.
  poll_keyboard();
  EXPECT_EQ(console.cell(0, 0), (host::Cell{'Z', 0x1E}));
}

using DosTest = PcTest;

TEST_F(DosTest, BreakCheckingIsSavedAndRestored) {
  EXPECT_EQ(call(0x21, 0x3300).dl(), 1);
  call(0x21, 0x3301, 0, 0, 0);
  EXPECT_EQ(call(0x21, 0x3300).dl(), 0);
}

TEST_F(DosTest, BellBeepsAndInputStatusSeesKeys) {
  call(0x21, 0x0600, 0, 0, 0x07);
  EXPECT_EQ(console.beeps(), 1);
  pc::Registers r = call(0x21, 0x4406, 0);
  EXPECT_FALSE(r.cflag());
  // Bit 0 of AL tells whether a key is ready; carry reports a failed call, as for handle 99 below.
  EXPECT_EQ(r.al() & 1, 0);
  console.type_bytes("z");
  EXPECT_EQ(call(0x21, 0x4406, 0).al() & 1, 1);
  EXPECT_TRUE(call(0x21, 0x4406, 99).cflag());
  EXPECT_TRUE(call(0x21, 0x7F00).cflag());  // a function not offered
}

}  // namespace
