#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "command/bindings.h"
#include "command/key_names.h"
#include "core/editor.h"
#include "platform/dos/pc_platform.h"
#include "tests/support/e2e/e2e_session.h"
#include "tests/support/scratch_directory.h"

namespace {

const e2e::Edition QW{"qw", pc_platform_attach, pc_terminal};
const std::string QUIT = "\x18\x03";

std::string trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// Runs in a fresh directory holding a.txt, with HOME its "home" below it
// and PATH an empty "bin", so that no startup file of the machine's joins
// in; both come back afterwards.
class StartupFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directory("home");
    std::filesystem::create_directory("bin");
    scratch_.environment.set("HOME", dir_ / "home");
    scratch_.environment.set("PATH", dir_ / "bin");
    std::ofstream("a.txt") << "first\n";
  }
  void write(const std::string& name, const std::string& text, mode_t mode = 0644) {
    std::ofstream(name) << text;
    ASSERT_EQ(chmod(name.c_str(), mode), 0);
  }
  // The message line as the first key finds it.
  std::string first_message(const std::vector<std::string>& args) {
    e2e::Session qw(QW, 25, 80);
    qw.snapshot().type(QUIT);
    EXPECT_EQ(qw.run(args), 0);
    EXPECT_FALSE(qw.starved());
    return trimmed(qw.snapshots()[0].rows[24]);
  }
  std::string home_file(const char* name) { return (dir_ / "home").string() + "\\" + name; }

  ScratchDirectory scratch_{ScratchDirectory::WITHOUT_TEMP};
  const std::filesystem::path dir_ = scratch_.path();
};

TEST_F(StartupFiles, TheHomeQwRcBindsKeysAndSetsVariables) {
  write("home/qw.rc", "; settings\nset $fillcol 33\nbind-to-key buffer-position ^XQ\n");
  e2e::Session qw(QW, 25, 80);
  qw.type("\x18q").snapshot().type(QUIT);
  EXPECT_EQ(qw.run({"a.txt"}), 0);
  EXPECT_EQ(ed->fillcol, 33);
  EXPECT_EQ(trimmed(qw.snapshots()[0].rows[24]).substr(0, 7), "Line 1/");
}

// The reason stays in sight after the start-up redraw of the first file.
TEST_F(StartupFiles, AQwRcOthersCouldWriteIsSkippedWithTheReason) {
  write("home/qw.rc", "set $fillcol 33\n", 0664);
  EXPECT_EQ(first_message({"a.txt"}),
            "[Not run, group or others can write it: " + home_file("qw.rc") + "]");
  EXPECT_EQ(ed->fillcol, 72);
}

// "@name" and -e each stand in for the default startup file, even when the
// file they name is missing; a named file is run as asked.
TEST_F(StartupFiles, NamedAndErrorFilesReplaceTheDefault) {
  write("home/qw.rc", "set $fillcol 33\n");
  write("home/error.cmd", "set $fillcol 44\n");
  write("setup.cmd", "set $fillcol 55\n", 0666);
  write("home/setup.x", "set $fillcol 66\n");
  struct Case {
    std::vector<std::string> args;
    int fillcol;
  };
  const Case cases[] = {
      {{}, 33},           {{"-e"}, 44},       {{"-E", "@setup"}, 44},
      {{"@setup"}, 55},   {{"@setup.x"}, 66}, {{"@missing"}, 72},
  };
  for (const Case& c : cases) {
    e2e::Session qw(QW, 25, 80);
    qw.type(QUIT);
    EXPECT_EQ(qw.run(c.args), 0);
    EXPECT_EQ(ed->fillcol, c.fillcol) << (c.args.empty() ? "" : c.args[0]);
  }
  write("home/error.cmd", "set $fillcol 44\n", 0620);
  EXPECT_EQ(first_message({"-e"}),
            "[Not run, group or others can write it: " + home_file("error.cmd") + "]");
  EXPECT_EQ(ed->fillcol, 72) << "a skipped error.cmd still stands in for qw.rc";
}

// While the key after a failed macro is awaited, its report is in sight,
// also after the start-up redraw of a first file: the prompt's newline
// scrolls it up a row. A prompt too long to follow the report on its row
// starts the row again, and is whole.
TEST_F(StartupFiles, AFailedStartupFileIsReportedUntilAKey) {
  write("setup.cmd", "set $fillcol 50\nno-such-command\n");
  write("a-startup-file-of-length.cmd", "no-such-command\n");
  struct Case {
    std::vector<std::string> args;
    const char* report;
  };
  const Case cases[] = {
      {{"@setup"}, "%Macro Failed in <setup.cmd> at line 2"},
      {{"@setup", "a.txt"}, "%Macro Failed in <setup.cmd> at line 2"},
      {{"@a-startup-file-of-length"},
       "%Macro Failed in <a-startup-file-of-length.cmd> at line 1"},
  };
  for (const Case& c : cases) {
    e2e::Session qw(QW, 25, 80);
    qw.snapshot().type(" ").type(QUIT);
    EXPECT_EQ(qw.run(c.args), 0);
    ASSERT_FALSE(qw.starved());
    const e2e::Snapshot& shot = qw.snapshots()[0];
    EXPECT_EQ(trimmed(shot.rows[23]), c.report) << c.args.size();
    EXPECT_EQ(trimmed(shot.rows[24]), "--- Press any key to Continue ---") << c.report;
  }
}

// -i takes at most 10 characters of the name and the next argument as the
// value; for a name that is no variable, the next argument stays one.
TEST_F(StartupFiles, DashISetsAVariableFromTheNextArgument) {
  e2e::Session qw(QW, 25, 80);
  qw.type(QUIT);
  EXPECT_EQ(qw.run({"-i$fillcol", "40", "-i%greeting", "hello"}), 0);
  EXPECT_EQ(ed->fillcol, 40);
  EXPECT_EQ(ed->current_buffer->file_name[0], '\0') << "values are no files to edit";
  EXPECT_EQ(first_message({"-i$fillcolumn", "a.txt"}), "%No such variable as '$fillcolum'");
  EXPECT_STREQ(ed->current_buffer->name, "a.txt");
  EXPECT_EQ(first_message({"-i$fillcol"}), "");
  EXPECT_EQ(ed->fillcol, 72);
}

// Neither a command file nor a new file name can lead out of restricted
// mode; the startup file, chosen by whoever started the editor, still runs.
TEST_F(StartupFiles, RestrictedModeRefusesCommandFilesAndFileNames) {
  write("home/qw.rc", "set $fillcol 33\n");
  e2e::Session qw(QW, 25, 80);
  qw.type("\x1b\x13").snapshot();  // M-^S: refused before it asks for a name
  qw.type("\x18" "a$cfname\r/tmp/elsewhere\r").snapshot().type(QUIT);
  EXPECT_EQ(qw.run({"-r", "a.txt"}), 0);
  ASSERT_FALSE(qw.starved());
  EXPECT_EQ(ed->fillcol, 33);
  EXPECT_EQ(trimmed(qw.snapshots()[0].rows[24]), "[That command is RESTRICTED]");
  EXPECT_EQ(trimmed(qw.snapshots()[1].rows[24]), "[That command is RESTRICTED]");
  EXPECT_STREQ(ed->current_buffer->file_name, "a.txt");
  EXPECT_EQ(trimmed(qw.snapshots()[1].rows[0]), "first");
}

}  // namespace
