#pragma once
// A fresh editor opened on the OS/2 driver over a headless emulated OS/2
// session, in the order start-up uses.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "command/startup.h"
#include "core/editor.h"
#include "core/text_model_init.h"
#include "display/virtual_screen.h"
#include "macro/macro_init.h"
#include "machine/host/headless_console.h"
#include "machine/os2/system.h"
#include "machine/os2/vio.h"
#include "platform/os2/os2_driver.h"
#include "platform/os2/os2_platform.h"

class Os2DriverTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }

  void start(int rows = 25, int cols = 80) {
    console = std::make_unique<host::HeadlessConsole>(rows, cols);
    os2_platform_attach(*console);
    editor_new(os2_terminal());
    command_init();
    vt_init();
    text_model_init();
    macro_init();
  }

  static int display_cols() { return os2_driver().display_cols; }
  // The bytes of the logical video buffer at display (row, col).
  static const uint8_t* cell(int row, int col) {
    return os2_driver().screen_buffer + 2 * (row * display_cols() + col);
  }
  // What VioShowBuf has made visible at display (row, col).
  static const host::Cell& shown(int row, int col) {
    return os2::shown_cells()[row * display_cols() + col];
  }
  static void put(const std::string& s) {
    for (char c : s) ed->term.put_char(uint8_t(c));
  }
  static os2::VIOMODEINFO current_mode() {
    os2::VIOMODEINFO mode;
    os2::VioGetMode(&mode, 0);
    return mode;
  }

  std::unique_ptr<host::HeadlessConsole> console;
};
