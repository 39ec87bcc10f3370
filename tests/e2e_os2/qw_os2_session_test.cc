#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/os2/os2_platform.h"
#include "tests/support/e2e/e2e_session.h"
#include "tests/support/scratch_directory.h"

namespace {

const e2e::Edition QW_OS2{"qw-os2", os2_platform_attach, os2_terminal};
const std::string ESC = "\x1b";
const std::string QUIT = "\x18\x03";

std::string trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// The session's display takes the console's size, and the editor fills it.
TEST(QwOs2Session, FillsTheDisplayAndTakesTypedText) {
  e2e::Session qw(QW_OS2, 40, 120);
  qw.snapshot().type("typed").snapshot().type(QUIT).snapshot().type("y");
  EXPECT_EQ(qw.run(), 0);
  ASSERT_FALSE(qw.starved());
  const auto& shots = qw.snapshots();
  ASSERT_EQ(shots.size(), 3u);
  // The literal is 32 characters long and 88 more fill the 120 columns; of 40 rows, row 38 holds
  // this line and row 39 the question.
  EXPECT_EQ(shots[0].rows[38], "==== Quenwick 3.11 () == main ==" + std::string(88, '='));
  EXPECT_EQ(trimmed(shots[1].rows[0]), "typed");
  EXPECT_EQ(shots[1].rows[38].substr(0, 4), "=*==");
  EXPECT_EQ(shots[1].cursor_col, 5);
  EXPECT_EQ(trimmed(shots[2].rows[39]), "Modified buffers exist. Leave anyway [y/n]?");
}

TEST(QwOs2Session, ArgumentsAndExitStatus) {
  e2e::Session qw(QW_OS2, 25, 80);
  qw.type("\x15").type("1").type("2").snapshot().type("z").snapshot();
  // The argument 4 becomes the exit status, and no "y" is scripted because quitting this way asks
  // nothing about the changed buffer.
  qw.type(ESC).type("4").type(QUIT);
  EXPECT_EQ(qw.run(), 4);
  ASSERT_FALSE(qw.starved());
  EXPECT_EQ(trimmed(qw.snapshots()[0].rows[24]), "Arg: 12");
  EXPECT_EQ(trimmed(qw.snapshots()[1].rows[0]), std::string(12, 'z'));
}

// A resized terminal gives the display its new size (within 140x128) and
// the editor redraws everything for it; a message stays in sight.
TEST(QwOs2Session, FollowsTheTerminalsSize) {
  e2e::Session qw(QW_OS2, 25, 80);
  qw.type("text").type("\x18=").resize(30, 100).snapshot();
  qw.resize(20, 60).snapshot();
  qw.resize(150, 160).snapshot();
  qw.type(QUIT).type("y");
  EXPECT_EQ(qw.run(), 0);
  ASSERT_FALSE(qw.starved());
  const auto& shots = qw.snapshots();
  ASSERT_EQ(shots.size(), 3u);
  struct Expected {
    int message_row, cols;
  };
  const Expected expected[] = {{29, 100}, {19, 60}, {127, 140}};
  for (size_t i = 0; i < shots.size(); ++i) {
    const int mode_row = expected[i].message_row - 1;
    EXPECT_EQ(shots[i].rows[mode_row].substr(0, expected[i].cols),
              "=*== Quenwick 3.11 () == main ==" + std::string(expected[i].cols - 32, '='))
        << "shot " << i;
    EXPECT_EQ(trimmed(shots[i].rows[0]), "text") << "shot " << i;
    EXPECT_EQ(shots[i].rows[expected[i].message_row].substr(0, 5), "Line ") << "shot " << i;
    EXPECT_EQ(shots[i].cursor_row, 0);
    EXPECT_EQ(shots[i].cursor_col, 4);
  }
}

// While the key after a failed macro is awaited, its report is in sight,
// also after the start-up redraw of a first file: the newline before the
// prompt moves nothing on this screen, so the prompt follows the report on
// its row.
TEST(QwOs2Session, AFailedMacroIsReportedUntilAKey) {
  const ScratchDirectory scratch(ScratchDirectory::WITHOUT_TEMP);
  const std::filesystem::path dir = scratch.path();
  std::ofstream(dir / "bad.cmd") << "set $fillcol 50\nno-such-command\n";
  std::ofstream(dir / "a.txt") << "first\n";
  const std::string run_bad = "@" + (dir / "bad.cmd").string();
  const std::string first_file = (dir / "a.txt").string();
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{run_bad}, std::vector<std::string>{run_bad, first_file}}) {
    e2e::Session qw(QW_OS2, 25, 80);
    qw.snapshot().type(" ").type(QUIT);
    EXPECT_EQ(qw.run(args), 0);
    ASSERT_FALSE(qw.starved());
    EXPECT_EQ(trimmed(qw.snapshots()[0].rows[24]),
              "%Macro Failed in <bad.cmd> at line 2--- Press any key to Continue ---")
        << args.size();
  }
}

}  // namespace
