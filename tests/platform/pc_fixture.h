#pragma once
// A fresh editor opened on the PC driver over a headless emulated PC, in the
// order start-up uses: the display opens before the text model exists.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/editor.h"
#include "core/text_model_init.h"
#include "display/virtual_screen.h"
#include "macro/macro_init.h"
#include "machine/host/headless_console.h"
#include "machine/pc/machine.h"
#include "machine/pc/video.h"
#include "platform/dos/pc_driver.h"
#include "platform/dos/pc_platform.h"

class PcDriverTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }

  void start(int rows = 25, int cols = 80, bool mouse = true) {
    start_on(std::make_unique<host::HeadlessConsole>(rows, cols, mouse));
  }
  // The same on a console of the test's own.
  void start_on(std::unique_ptr<host::HeadlessConsole> own) {
    console = std::move(own);
    pc_platform_attach(*console);
    editor_new(pc_terminal());
    vt_init();
    text_model_init();
    macro_init();
  }

  // The character and attribute bytes video memory holds at display (row, col).
  static const uint8_t* cell(int row, int col, uint16_t segment = pc::COLOR_VIDEO_SEG) {
    return pc::far_pointer(segment, uint16_t((row * pc_driver().mode_cols + col) * 2));
  }
  static std::string text_at(int row, int col, int count,
                             uint16_t segment = pc::COLOR_VIDEO_SEG) {
    std::string s;
    for (int i = 0; i < count; ++i) s += char(cell(row, col + i, segment)[0]);
    return s;
  }
  static uint8_t attr_at(int row, int col, uint16_t segment = pc::COLOR_VIDEO_SEG) {
    return cell(row, col, segment)[1];
  }
  // Every byte of video memory from display (row, 0) on, up to `bytes`.
  static void fill_video(uint8_t value, int from_byte, int bytes,
                         uint16_t segment = pc::COLOR_VIDEO_SEG) {
    for (int i = 0; i < bytes; ++i) *pc::far_pointer(segment, uint16_t(from_byte + i)) = value;
  }
  static int video_rows() { return pc::machine().video().rows(); }
  static int video_cols() { return pc::machine().video().cols(); }

  // The bytes get_char returns for the next n calls.
  static std::string next_bytes(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += char(ed->term.get_char());
    return s;
  }

  std::unique_ptr<host::HeadlessConsole> console;
};
