/*
 * Has mode_line() draw one window's mode line into the virtual rows and checks the text and flags
 * it leaves there, without running update() or comparing the physical screen. The table loop
 * starts a fresh editor for a case, sets the buffer, window and editor state that the line shows,
 * and reads row 23, which lies just above the message line of a 25-row screen.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "display/message_line.h"
#include "display/virtual_screen.h"
#include "tests/support/test_editor.h"

namespace {

// The length comes from the terminal width, not from a terminator, so the fill up to the last
// column is compared too.
std::string rendered(int row) {
  return std::string(reinterpret_cast<const char*>(virtual_row(row).text), size_t(ed->term.cols));
}

// Text that is already width characters or longer comes back uncut.
std::string padded(std::string s, char fill, size_t width = 80) {
  if (s.size() < width) s += std::string(width - s.size(), fill);
  return s;
}

TEST(ModeLine, ShowsStateModesAndFile) {
  struct Case {
    const char* name;
    uint8_t flags;
    uint16_t modes;
    int first_column;
    const char* file;
    bool current;
    bool reverse;
    std::string expected;
  } cases[] = {
      {"plain current", 0, 0, 0, "", true, true, padded("==== Quenwick 3.11 () == main ==", '=')},
      {"other window with reverse video", 0, 0, 0, "", false, true,
       padded("     Quenwick 3.11 ()    main   ", ' ')},
      {"other window without", 0, 0, 0, "", false, false, padded("---- Quenwick 3.11 () -- main --", '-')},
      {"truncated and narrowed", BF_TRUNCATED | BF_NARROWED, 0, 0, "", true, true,
       padded("#=<> Quenwick 3.11 () == main ==", '=')},
      {"scrolled sideways", 0, 0, 16, "", true, true, padded("==== Quenwick 3.11 [<16]() == main ==", '=')},
      {"modes in bit order", BF_CHANGED, MD_REP | MD_VIEW | MD_WRAP | MD_CMODE, 0, "x.txt", true, true,
       padded("=*== Quenwick 3.11 (WRAP CMODE VIEW REP) == main == File: x.txt ", '=')},
      {"file name with a directive", 0, 0, 0, "a%s.txt", true, true,
       padded("==== Quenwick 3.11 () == main == File: a%s.txt ", '=')},
      {"too long", 0, 0, 0, "a-very-long-directory-name/and-a-file-name-that-is-too-long.txt", true, true,
       "==== Quenwick 3.11 () == main == File: a-very-long-directory-name/and-a-file-na$"},
  };
  for (const Case& c : cases) {
    start_test_editor(25, 80);
    Window* wp = ed->current_window;
    wp->buffer->flags = c.flags;
    wp->buffer->modes = c.modes;
    wp->first_column = int16_t(c.first_column);
    std::strcpy(wp->buffer->file_name, c.file);
    ed->term_has_reverse = c.reverse;
    // With no current window, wp counts as another window, while mode_line() still reaches it
    // through its argument.
    if (!c.current) ed->current_window = nullptr;
    mode_line(wp);
    // The expected text fills all 80 columns. In the too long case 79 characters of the line fit
    // and "$" takes the last column.
    EXPECT_EQ(rendered(23), c.expected) << c.name;
    EXPECT_TRUE(virtual_row(23).flags & VF_REVREQ) << c.name;
    EXPECT_TRUE(virtual_row(23).flags & VF_CHANGED) << c.name;
  }
}

TEST(ModeLine, NothingWithoutModeLines) {
  start_test_editor(25, 80);
  ed->modeflag = false;
  // Starting the editor may leave flags on the row, so they are cleared to make sure that a later
  // flag could only come from mode_line().
  virtual_row(23).flags = 0;
  mode_line(ed->current_window);
  EXPECT_EQ(virtual_row(23).flags, 0);
}

}  // namespace
