/*
 * Runs whole editor sessions with command-line arguments and checks the screen, the buffers and
 * the saved files. A test queues keys and snapshots first, and run() then plays them in order and
 * returns the exit code. A snapshot therefore shows the screen as it was between two keys, and it
 * must come before the keys that leave the editor. The buffer list can still be examined through
 * ed after run() has returned.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/editor.h"
#include "platform/dos/pc_platform.h"
#include "tests/support/e2e/e2e_session.h"
#include "tests/support/scratch_directory.h"

namespace {

const e2e::Edition QW{"qw", pc_platform_attach, pc_terminal};
const std::string ESC = "\x1b";
const std::string QUIT = "\x18\x03";

std::string trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// Runs in a fresh directory holding a.txt (three lines) and b.txt.
class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ofstream("a.txt") << "first\nsecond line\nthird\n";
    std::ofstream("b.txt") << "bee\n";
  }
  // Finds a buffer by its exact name in the list the session left behind, or returns nullptr.
  // Tests also use the null result to show that a buffer was never made.
  Buffer* buffer(const char* name) {
    for (Buffer* bp = ed->buffer_list; bp; bp = bp->next)
      if (std::string(bp->name) == name) return bp;
    return nullptr;
  }

  // As a member it is constructed before SetUp runs, so the relative file names there land in the
  // fresh directory.
  ScratchDirectory scratch_{ScratchDirectory::WITHOUT_TEMP};
};

TEST_F(CommandLine, FilesBecomeBuffersReadWhenShown) {
  e2e::Session qw(QW, 25, 80);
  qw.snapshot().type(QUIT);
  // The -v stands between the names and affects only the file after it: a.txt can be edited, b.txt
  // is for viewing. The first file is the one shown.
  EXPECT_EQ(qw.run({"a.txt", "-v", "b.txt"}), 0);
  ASSERT_FALSE(qw.starved());
  const e2e::Snapshot& shot = qw.snapshots()[0];
  EXPECT_EQ(trimmed(shot.rows[0]), "first");
  EXPECT_EQ(trimmed(shot.rows[1]), "second line");
  EXPECT_NE(shot.rows[23].find("== a.txt == File: a.txt "), std::string::npos) << shot.rows[23];
  EXPECT_EQ(buffer("main"), nullptr);
  Buffer* a = buffer("a.txt");
  Buffer* b = buffer("b.txt");
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(a->active);
  EXPECT_FALSE(a->modes & MD_VIEW);
  EXPECT_FALSE(b->active);  // never shown, never read
  EXPECT_TRUE(b->modes & MD_VIEW);
  EXPECT_STREQ(b->file_name, "b.txt");
}

TEST_F(CommandLine, AtArgumentIsNoFileToEdit) {
  e2e::Session qw(QW, 25, 80);
  qw.type(QUIT);
  EXPECT_EQ(qw.run({"@start", "a.txt"}), 0);
  EXPECT_EQ(buffer("@start"), nullptr);
  EXPECT_STREQ(ed->current_buffer->name, "a.txt");
}

TEST_F(CommandLine, ViewSwitchTurnsOffAgain) {
  e2e::Session qw(QW, 25, 80);
  qw.type(QUIT);
  // Switches act in order, each on the files that follow, so -c ends the viewing that -v began.
  EXPECT_EQ(qw.run({"-v", "a.txt", "-c", "b.txt"}), 0);
  EXPECT_TRUE(buffer("a.txt")->modes & MD_VIEW);
  EXPECT_FALSE(buffer("b.txt")->modes & MD_VIEW);
}

TEST_F(CommandLine, GoToLineOrSearch) {
  struct Case {
    std::vector<std::string> args;
    int cursor_row, cursor_col;
    const char* message;
  };
  // Line arguments count from 1 and screen rows from 0, so +3 gives row 2. A search leaves the
  // cursor behind the match: "line" fills columns 7 to 10 of "second line", hence 11. A failed
  // search, or a search combined with a line number, leaves the cursor at the start with a
  // message.
  const Case cases[] = {
      {{"+3", "a.txt"}, 2, 0, ""},
      {{"-G2", "a.txt"}, 1, 0, ""},
      {{"-sline", "a.txt"}, 1, 11, ""},
      {{"-szzz", "a.txt"}, 0, 0, "Not found"},
      {{"+2", "-sline", "a.txt"}, 0, 0, "[Can not search and goto at the same time!]"},
  };
  for (const Case& c : cases) {
    e2e::Session qw(QW, 25, 80);
    qw.snapshot().type(QUIT);
    EXPECT_EQ(qw.run(c.args), 0);
    ASSERT_FALSE(qw.starved());
    const e2e::Snapshot& shot = qw.snapshots()[0];
    EXPECT_EQ(shot.cursor_row, c.cursor_row) << c.args[0];
    EXPECT_EQ(shot.cursor_col, c.cursor_col) << c.args[0];
    EXPECT_EQ(trimmed(shot.rows[24]), c.message) << c.args[0];
  }
}

// A cut name would read or write another file.
TEST_F(CommandLine, TooLongFileNameIsRefusedNotCut) {
  // MAX_FILE_NAME includes the closing zero, so one character less is the longest name that fits.
  // It is also what too_long would become if cut to size, and the loop over the buffers looks for
  // exactly that.
  const std::string fits(MAX_FILE_NAME - 1, 'n');
  const std::string too_long(MAX_FILE_NAME, 'n');
  const std::vector<std::vector<std::string>> arg_lists = {
      {too_long}, {too_long, "a.txt"}, {"a.txt", too_long}};
  for (const auto& args : arg_lists) {
    e2e::Session qw(QW, 25, 80);
    qw.snapshot().type(QUIT);
    EXPECT_EQ(qw.run(args), 0);
    ASSERT_FALSE(qw.starved());
    EXPECT_EQ(trimmed(qw.snapshots()[0].rows[24]), "File name too long") << args.size();
    for (Buffer* bp = ed->buffer_list; bp; bp = bp->next)
      EXPECT_EQ(std::string(bp->file_name).find(fits), std::string::npos) << bp->name;
  }
  e2e::Session qw(QW, 25, 80);
  qw.type(QUIT);
  EXPECT_EQ(qw.run({fits}), 0);
  EXPECT_EQ(ed->current_buffer->file_name, fits);
}

TEST_F(CommandLine, RestrictedModeRefusesFileCommands) {
  e2e::Session qw(QW, 25, 80);
  // The snapshot comes straight after ^X^F, before later keys can replace the message.
  qw.type("\x18\x06").snapshot().type("\x07").type(QUIT);
  EXPECT_EQ(qw.run({"-r"}), 0);
  EXPECT_TRUE(ed->restricted_mode);
  EXPECT_EQ(trimmed(qw.snapshots()[0].rows[24]), "[That command is RESTRICTED]");
}

TEST_F(CommandLine, KeyOptionEncryptsTheFilesAfterIt) {
  e2e::Session qw(QW, 25, 80);
  qw.type(QUIT);
  // The order counts here too: the file named before the key stays plain.
  EXPECT_EQ(qw.run({"a.txt", "-ksecret", "b.txt"}), 0);
  EXPECT_FALSE(buffer("a.txt")->modes & MD_CRYPT);
  EXPECT_TRUE(buffer("b.txt")->modes & MD_CRYPT);
}

TEST_F(CommandLine, QuickExitSavesChangedFilesAndLeaves) {
  e2e::Session qw(QW, 25, 80);
  // QUIT is not typed here, so ESC z must save the file and end the session by itself.
  qw.type("new ").type(ESC).type("z");
  EXPECT_EQ(qw.run({"a.txt"}), 0);
  EXPECT_FALSE(qw.starved());
  std::ifstream saved("a.txt");
  std::string first;
  // getline removes only the newline. A carriage return added on saving would stay in the string
  // and fail the comparison.
  std::getline(saved, first);
  EXPECT_EQ(first, "new first");  // a Unix file keeps its line ends
}

// A file name is text, never a message format.
TEST_F(CommandLine, PercentInAFileNameShowsAsItIs) {
  // Used as a format, the name would lose its %s on the mode line.
  std::ofstream("a%s.txt") << "x\n";
  e2e::Session qw(QW, 25, 80);
  qw.snapshot().type(QUIT);
  EXPECT_EQ(qw.run({"a%s.txt"}), 0);
  EXPECT_NE(qw.snapshots()[0].rows[23].find("File: a%s.txt"), std::string::npos);
}

}  // namespace
