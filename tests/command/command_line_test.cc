#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "command/command_line.h"
#include "command/prompt.h"
#include "core/editor.h"
#include "display/update.h"
#include "tests/support/scratch_directory.h"
#include "tests/support/test_editor.h"
#include "tests/support/test_terminal.h"

namespace {

// A key typed before start-up ends must not put off the start-up redraw
// until after the option's message, which it would then wipe.
TEST(CommandLineMessages, SurviveKeysTypedAhead) {
  struct Case {
    std::string arg;
    const char* message;
  };
  const Case cases[] = {
      {"-szzz", "Not found"},
      {std::string(MAX_FILE_NAME, 'n'), "File name too long"},
  };
  for (const Case& c : cases) {
    start_test_editor(25, 80);
    ed->screen_garbage = true;  // as the display starts
    test_type("x");
    std::string program = "qw";
    char* argv[] = {program.data(), const_cast<char*>(c.arg.c_str())};
    process_command_line(2, argv);
    read_key();
    update(false);
    EXPECT_EQ(test_row(24).substr(0, strlen(c.message)), c.message) << c.message;
  }
}

// A first file that cannot be read says so after the start-up redraw; a
// file read in full leaves the message line clear.
TEST(CommandLineMessages, FailedFirstReadStaysInSight) {
  const ScratchDirectory scratch(ScratchDirectory::WITHOUT_TEMP);
  const std::string dir = scratch.path();
  const std::string readable = dir + "/notes.txt";
  FILE* fp = fopen(readable.c_str(), "w");
  ASSERT_NE(fp, nullptr);
  fputs("one\ntwo\n", fp);
  fclose(fp);
  struct Case {
    std::string file;
    std::string message;
  };
  const Case cases[] = {{dir, "Cannot read file: Is a directory"}, {readable, ""}};
  for (const Case& c : cases) {
    start_test_editor(25, 80);
    ed->screen_garbage = true;  // as the display starts
    std::string program = "qw";
    char* argv[] = {program.data(), const_cast<char*>(c.file.c_str())};
    process_command_line(2, argv);
    update(false);
    EXPECT_EQ(test_row(24).substr(0, c.message.size() + 1), c.message + " ") << c.file;
  }
}

}  // namespace
