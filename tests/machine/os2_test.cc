/*
 * Exercises the video, keyboard, beep and signal calls against a headless console. The fixture
 * attaches a console of 30 by 100 cells, and a derived fixture picks a larger one. Video tests
 * write to a shared buffer with two bytes to a cell, character then attribute, and the console
 * sees them once VioShowBuf is called. Keyboard tests queue keys on the console and read them back
 * through the Kbd calls.
 */
#include <gtest/gtest.h>

#include "machine/host/headless_console.h"
#include "machine/os2/doscalls.h"
#include "machine/os2/kbd.h"
#include "machine/os2/system.h"
#include "machine/os2/vio.h"

namespace os2 {
namespace {

class Os2Test : public testing::Test {
 protected:
  // The size is a constructor parameter because the console must have it before attach runs.
  explicit Os2Test(int rows = 30, int cols = 100) : console(rows, cols) { attach(console); }
  ~Os2Test() override { detach(); }

  host::HeadlessConsole console;
};

TEST_F(Os2Test, ModeIsTheConsoleSize) {
  VIOMODEINFO mode;
  ASSERT_EQ(VioGetMode(&mode, 0), NO_ERROR);
  EXPECT_EQ(mode.col, 100);
  EXPECT_EQ(mode.row, 30);
  EXPECT_EQ(mode.color, 4);
  // The vertical resolution is 16 scan lines to a text row, 480 for 30 rows.
  EXPECT_EQ(mode.vres / mode.row, 16);
  PBYTE buffer = nullptr;
  USHORT length = 0;
  ASSERT_EQ(VioGetBuf(&buffer, &length, 0), NO_ERROR);
  EXPECT_EQ(length, 30 * 100 * 2);
}

class BigConsoleTest : public Os2Test {
 protected:
  BigConsoleTest() : Os2Test(200, 300) {}
};

// At the cap the buffer takes 128 * 140 * 2 = 35840 bytes, which fits the 16-bit length of
// VioGetBuf. The full 200 by 300 console would need 120000.
TEST_F(BigConsoleTest, DisplayIsCappedAt128RowsAnd140Columns) {
  VIOMODEINFO mode;
  VioGetMode(&mode, 0);
  EXPECT_EQ(mode.row, 128);
  EXPECT_EQ(mode.col, 140);
}

// After a resize the display has the console's new size, capped, in a
// blank mode of that size; the read waiting for a key ends once, keyless.
TEST_F(Os2Test, AResizedConsoleGivesTheDisplayItsSize) {
  PBYTE buffer = nullptr;
  USHORT length = 0;
  VioGetBuf(&buffer, &length, 0);
  // A mark in the first cell, so that finding a blank there after the first resize shows the
  // screen was cleared.
  buffer[0] = 'q';
  struct Case {
    int console_rows, console_cols, rows, cols;
  } cases[] = {{40, 120, 40, 120}, {20, 60, 20, 60}, {200, 300, 128, 140}};
  for (const Case& c : cases) {
    console.resize(c.console_rows, c.console_cols);
    // The key is queued before the read, yet the read reports the resize first. The key is not
    // lost: the second KbdCharIn below returns it.
    console.type_key('k', 0x25);
    KBDKEYINFO key;
    EXPECT_EQ(KbdCharIn(&key, IO_WAIT, 0), ERROR_INTERRUPT) << c.console_rows;
    VIOMODEINFO mode;
    VioGetMode(&mode, 0);
    EXPECT_EQ(mode.row, c.rows);
    EXPECT_EQ(mode.col, c.cols);
    VioGetBuf(&buffer, &length, 0);
    EXPECT_EQ(length, c.rows * c.cols * 2);
    EXPECT_EQ(buffer[0], ' ');
    EXPECT_EQ(KbdCharIn(&key, IO_WAIT, 0), NO_ERROR);
    EXPECT_EQ(key.chChar, 'k');
  }
}

TEST_F(Os2Test, SetModeTakesRowsThatFitAndRefusesOthers) {
  VIOMODEINFO mode;
  VioGetMode(&mode, 0);
  PBYTE buffer_before = nullptr;
  USHORT length = 0;
  VioGetBuf(&buffer_before, &length, 0);
  // Rows up to the console's 30 are taken. The two refused cases come last, so the later check for
  // 16 rows also shows that a refusal leaves the current mode alone.
  struct Case {
    int rows;
    USHORT result;
  } cases[] = {{25, NO_ERROR}, {30, NO_ERROR}, {16, NO_ERROR}, {31, ERROR_VIO_MODE}, {0, ERROR_VIO_MODE}};
  for (const Case& c : cases) {
    // Starts from the original mode each time, so only the rows and the matching resolution
    // differ.
    VIOMODEINFO wanted = mode;
    wanted.row = USHORT(c.rows);
    wanted.vres = USHORT(c.rows * 16);
    EXPECT_EQ(VioSetMode(&wanted, 0), c.result) << c.rows;
  }
  VIOMODEINFO now;
  VioGetMode(&now, 0);
  EXPECT_EQ(now.row, 16);  // the last mode that was taken
  VIOMODEINFO graphics = mode;
  graphics.fbType |= VGMT_GRAPHICS;
  EXPECT_EQ(VioSetMode(&graphics, 0), ERROR_VIO_MODE);
  PBYTE buffer_after = nullptr;
  VioGetBuf(&buffer_after, &length, 0);
  EXPECT_EQ(buffer_after, buffer_before);  // the buffer never moves
  EXPECT_EQ(length, 16 * 100 * 2);
}

TEST_F(Os2Test, OnlyTheShownRangeBecomesVisible) {
  PBYTE buffer = nullptr;
  USHORT length = 0;
  VioGetBuf(&buffer, &length, 0);
  // Presents are counted from here, as attaching may already have caused some.
  const int presents = console.presents();
  buffer[0] = 'A';
  buffer[1] = 0x1E;
  // Cell 205 is 2 * 100 + 5, and each cell takes two bytes, so the byte offset is 410.
  buffer[2 * 205] = 'B';  // row 2, column 5
  EXPECT_EQ(console.presents(), presents);
  ASSERT_EQ(VioShowBuf(2 * 205, 2, 0), NO_ERROR);
  EXPECT_EQ(console.presents(), presents + 1);
  EXPECT_EQ(console.cell(2, 5).ch, 'B');
  EXPECT_EQ(console.cell(0, 0).ch, ' ');  // written but not shown yet
  VioShowBuf(0, length, 0);
  EXPECT_EQ(console.cell(0, 0), (host::Cell{'A', 0x1E}));
  // An offset equal to the length is already one past the last byte.
  EXPECT_EQ(VioShowBuf(length, 2, 0), ERROR_VIO_INVALID_PARMS);
}

TEST_F(Os2Test, CursorAndIntensity) {
  // Positions count from 0, so 29 and 99 are the last row and column, and 30 and 100 are refused.
  EXPECT_EQ(VioSetCurPos(29, 99, 0), NO_ERROR);
  EXPECT_EQ(console.cursor_row(), 29);
  EXPECT_EQ(console.cursor_col(), 99);
  EXPECT_EQ(VioSetCurPos(30, 0, 0), ERROR_VIO_ROW);
  EXPECT_EQ(VioSetCurPos(0, 100, 0), ERROR_VIO_COL);
  EXPECT_TRUE(console.blink());
  VIOINTENSITY intensity;
  intensity.fs = 1;
  ASSERT_EQ(VioSetState(&intensity, 0), NO_ERROR);
  EXPECT_FALSE(console.blink());
  // The call above was accepted with the type the structure starts with; type 0 is refused.
  intensity.type = 0;
  EXPECT_EQ(VioSetState(&intensity, 0), ERROR_VIO_INVALID_PARMS);
}

TEST_F(Os2Test, KeyboardStatusKeepsEchoAndInputModeBits) {
  KBDINFO info;
  ASSERT_EQ(KbdGetStatus(&info, 0), NO_ERROR);
  EXPECT_EQ(info.fsMask & 0x000F, KEYBOARD_ECHO_ON | KEYBOARD_ASCII_MODE);
  // The driver's change: bits 0 and 3 cleared, 1 and 2 set, 8 cleared.
  KBDINFO raw = info;
  // Echo and input mode are each a pair of opposite bits. Clearing 0 and 3 and setting 1 and 2
  // turns 0009h into 0006h, which is echo off and binary mode.
  raw.fsMask = USHORT((raw.fsMask & ~0x0109) | 0x0006);
  ASSERT_EQ(KbdSetStatus(&raw, 0), NO_ERROR);
  KBDINFO now;
  KbdGetStatus(&now, 0);
  EXPECT_EQ(now.fsMask & 0x010F, KEYBOARD_ECHO_OFF | KEYBOARD_BINARY_MODE);
  ASSERT_EQ(KbdSetStatus(&info, 0), NO_ERROR);  // and back
  KbdGetStatus(&now, 0);
  EXPECT_EQ(now.fsMask & 0x000F, KEYBOARD_ECHO_ON | KEYBOARD_ASCII_MODE);
  KBDINFO bad = info;
  // Both bits of a pair at once contradict each other, and each pair has its own error code.
  bad.fsMask = KEYBOARD_ECHO_ON | KEYBOARD_ECHO_OFF;
  EXPECT_EQ(KbdSetStatus(&bad, 0), ERROR_KBD_INVALID_ECHO_MASK);
  bad.fsMask = KEYBOARD_BINARY_MODE | KEYBOARD_ASCII_MODE;
  EXPECT_EQ(KbdSetStatus(&bad, 0), ERROR_KBD_INVALID_INPUT_MASK);
  bad.cb = 8;
  EXPECT_EQ(KbdGetStatus(&bad, 0), ERROR_KBD_INVALID_LENGTH);
}

TEST_F(Os2Test, PeekThenCharInGiveTheSameKey) {
  KBDKEYINFO key;
  // An empty queue is not an error for a read that does not wait; the missing final-character flag
  // tells the caller there was no key.
  ASSERT_EQ(KbdCharIn(&key, IO_NOWAIT, 0), NO_ERROR);
  EXPECT_EQ(key.fbStatus & KBDTRF_FINAL_CHAR_IN, 0);
  console.type_bytes("\x1b[1;5C" "x");
  // Peeking leaves the key queued, so the next read returns the same one, and the read after that
  // moves on to x.
  ASSERT_EQ(KbdPeek(&key, 0), NO_ERROR);
  EXPECT_NE(key.fbStatus & KBDTRF_FINAL_CHAR_IN, 0);
  EXPECT_EQ(key.chChar, 0xE0);
  EXPECT_EQ(key.chScan, 0x74);
  ASSERT_EQ(KbdCharIn(&key, IO_WAIT, 0), NO_ERROR);
  EXPECT_EQ(key.chScan, 0x74);
  EXPECT_EQ(key.fsState & host::SHIFT_CTRL, host::SHIFT_CTRL);
  ASSERT_EQ(KbdCharIn(&key, IO_WAIT, 0), NO_ERROR);
  EXPECT_EQ(key.chChar, 'x');
  EXPECT_EQ(KbdCharIn(&key, 7, 0), ERROR_KBD_INVALID_IOWAIT);
}

TEST_F(Os2Test, BeepAndSignalActions) {
  EXPECT_EQ(DosBeep(1200, 175), NO_ERROR);
  EXPECT_EQ(console.beeps(), 1);
  // The frequency is out of range, so the call fails and the beep count stays at 1.
  EXPECT_EQ(DosBeep(20, 175), ERROR_INVALID_PARAMETER);
  EXPECT_EQ(console.beeps(), 1);
  PFNSIGHANDLER previous = nullptr;
  // A value unlike the expected action, so the check below passes only if the call stores the
  // previous one.
  USHORT previous_action = 99;
  ASSERT_EQ(DosSetSigHandler(nullptr, &previous, &previous_action, SIGA_IGNORE, SIG_CTRLBREAK),
            NO_ERROR);
  EXPECT_EQ(previous_action, SIGA_KILL);
  EXPECT_EQ(signal_action(SIG_CTRLBREAK), SIGA_IGNORE);
  // Actions are kept for each signal separately, so ignoring Ctrl-Break leaves Ctrl-C as it was.
  EXPECT_EQ(signal_action(SIG_CTRLC), SIGA_KILL);
  EXPECT_EQ(DosSetSigHandler(nullptr, nullptr, nullptr, SIGA_ACCEPT, SIG_CTRLC),
            ERROR_INVALID_FUNCTION);  // accepting needs a handler
  EXPECT_EQ(DosSetSigHandler(nullptr, nullptr, nullptr, SIGA_IGNORE, 0), ERROR_INVALID_SIGNAL_NUMBER);
}

}  // namespace
}  // namespace os2
