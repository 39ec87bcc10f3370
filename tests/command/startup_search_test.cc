#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "command/startup_search.h"
#include "machine/runtime/program_directory.h"
#include "tests/support/test_editor.h"

namespace {

namespace fs = std::filesystem;

// HOME and PATH point into a fresh directory tree for each test, which is
// also the current directory, and come back afterwards.
class StartupFileSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    start_test_editor();
    root_ = fs::temp_directory_path() / ("qw_startup_" + std::to_string(getpid()));
    fs::remove_all(root_);
    for (const char* dir : {"home", "one", "two"}) fs::create_directories(root_ / dir);
    for (const char* name : {"HOME", "PATH"})
      if (const char* value = getenv(name)) saved_[name] = value;
    old_dir_ = fs::current_path();
    fs::current_path(root_);
  }
  void TearDown() override {
    fs::current_path(old_dir_);
    for (const char* name : {"HOME", "PATH"}) {
      if (saved_.count(name))
        setenv(name, saved_[name].c_str(), 1);
      else
        unsetenv(name);
    }
    fs::remove_all(root_);
  }
  std::string dir(const char* name) { return (root_ / name).string(); }
  void make_file(const char* dir_name, const char* name) {
    std::ofstream(root_ / dir_name / name) << "nop\n";
  }
  static std::string found(const char* name, bool use_home,
                           StartupSearch search = StartupSearch::AS_NAMED) {
    const char* result = find_startup_file(name, use_home, search);
    return result ? result : "(none)";
  }
  static std::string trusted(const char* name) {
    return found(name, true, StartupSearch::TRUSTED_ONLY);
  }

  fs::path root_, old_dir_;
  std::map<std::string, std::string> saved_;
};

// PATH elements get a separator unless they end with one; HOME always
// gets one, after any it ends with.
TEST_F(StartupFileSearch, HomeThenPathElements) {
  setenv("HOME", (dir("home") + "/").c_str(), 1);
  setenv("PATH", (dir("one") + ":" + dir("two") + "/").c_str(), 1);
  make_file("two", "t.rc");
  EXPECT_EQ(found("t.rc", true), dir("two") + "/t.rc");
  make_file("one", "t.rc");
  EXPECT_EQ(found("t.rc", true), dir("one") + "\\t.rc");
  make_file("home", "t.rc");
  EXPECT_EQ(found("t.rc", true), dir("home") + "/\\t.rc");
  EXPECT_EQ(found("t.rc", false), dir("one") + "\\t.rc");
  EXPECT_EQ(found("missing.rc", true), "(none)");
}

TEST_F(StartupFileSearch, ANameWithADirectoryIsTheOnlyCandidate) {
  setenv("PATH", dir("one").c_str(), 1);
  make_file("one", "t.rc");
  make_file("two", "t.rc");
  std::string named = dir("two") + "/t.rc";
  EXPECT_EQ(found(named.c_str(), true), named);
  EXPECT_EQ(found("nowhere/t.rc", true), "(none)");
}

// A candidate that would not fit the search's buffer is skipped, never cut.
TEST_F(StartupFileSearch, CandidatesTooLongAreSkipped) {
  std::string deep = dir("home") + "/" + std::string(90, 'd');
  fs::create_directories(deep);
  std::ofstream(deep + "/t.rc") << "nop\n";
  setenv("HOME", deep.c_str(), 1);
  setenv("PATH", dir("one").c_str(), 1);
  EXPECT_EQ(found("t.rc", true), "(none)");
  make_file("one", "t.rc");
  EXPECT_EQ(found("t.rc", true), dir("one") + "\\t.rc");
}

// The directory of the running program comes after PATH and before the
// built-in directories, joined with the system's separator.
TEST_F(StartupFileSearch, ProgramDirectoryAfterPath) {
  const char* program = runtime::program_directory();
  ASSERT_NE(program, nullptr);
  const std::string name = "qw-search-" + std::to_string(getpid()) + ".rc";
  const fs::path beside = fs::path(program) / name;
  std::ofstream(beside) << "nop\n";
  setenv("PATH", dir("one").c_str(), 1);
  std::string from_program = found(name.c_str(), false);
  make_file("one", name.c_str());
  std::string from_path = found(name.c_str(), false);
  fs::remove(beside);
  EXPECT_EQ(from_program, std::string(program) + "/" + name);
  EXPECT_EQ(from_path, dir("one") + "\\" + name);
}

// A file the editor looks for by itself runs only when nobody else could
// have written it: the others are passed over with the reason, and the
// search goes on.
TEST_F(StartupFileSearch, TrustedSearchSkipsFilesOthersCouldWrite) {
  setenv("HOME", dir("home").c_str(), 1);
  setenv("PATH", dir("one").c_str(), 1);
  make_file("home", "t.rc");
  make_file("one", "t.rc");
  const std::string home_file = dir("home") + "\\t.rc";
  struct Case {
    mode_t mode;
    const char* message;
  };
  const Case cases[] = {
      {0644, ""},
      {0600, ""},
      {0664, "[Not run, group or others can write it: "},
      {0646, "[Not run, group or others can write it: "},
  };
  for (const Case& c : cases) {
    start_test_editor();
    ASSERT_EQ(chmod((root_ / "home" / "t.rc").c_str(), c.mode), 0);
    std::string result = trusted("t.rc");
    if (c.message[0] == '\0') {
      EXPECT_EQ(result, home_file) << std::oct << c.mode;
      EXPECT_EQ(ed->startup_skip_message, "") << std::oct << c.mode;
    } else {
      EXPECT_EQ(result, dir("one") + "\\t.rc") << std::oct << c.mode;
      EXPECT_EQ(ed->startup_skip_message, c.message + home_file + "]") << std::oct << c.mode;
      EXPECT_STREQ(ed->last_message, ed->startup_skip_message.c_str());
    }
    EXPECT_EQ(found("t.rc", true), home_file) << "a named file runs as asked";
  }
}

TEST_F(StartupFileSearch, TrustedSearchSkipsFilesOfOtherUsers) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  setenv("HOME", dir("home").c_str(), 1);
  unsetenv("PATH");
  make_file("home", "t.rc");
  ASSERT_EQ(chown((root_ / "home" / "t.rc").c_str(), 65534, 65534), 0);
  EXPECT_EQ(trusted("t.rc"), "(none)");
  EXPECT_EQ(ed->startup_skip_message,
            "[Not run, owned by another user: " + dir("home") + "\\t.rc]");
}

// The current directory and relative PATH elements are not searched for a
// trusted file, nor is a relative name taken; they are for a named one.
TEST_F(StartupFileSearch, TrustedSearchLeavesRelativeDirectoriesOut) {
  unsetenv("HOME");
  fs::create_directories(root_ / "rel");
  std::ofstream(root_ / "rel" / "t.rc") << "nop\n";
  std::ofstream(root_ / "t.rc") << "nop\n";
  setenv("PATH", ("rel:" + dir("two")).c_str(), 1);
  EXPECT_EQ(found("t.rc", true), "rel\\t.rc");
  EXPECT_EQ(trusted("t.rc"), "(none)");
  EXPECT_EQ(trusted("rel/t.rc"), "(none)");
  unsetenv("PATH");
  EXPECT_EQ(found("t.rc", true), "t.rc");
  EXPECT_EQ(trusted("t.rc"), "(none)");
  make_file("two", "t.rc");
  const std::string absolute = dir("two") + "/t.rc";
  EXPECT_EQ(trusted(absolute.c_str()), absolute);
  EXPECT_EQ(ed->startup_skip_message, "");
}

// ".cmd" is added to a name without a "."; the default is "qw.rc".
TEST_F(StartupFileSearch, RunStartupFileNames) {
  setenv("HOME", dir("home").c_str(), 1);
  unsetenv("PATH");
  std::ofstream(root_ / "home" / "setup.cmd") << "set $fillcol 31\n";
  std::ofstream(root_ / "home" / "setup.x") << "set $fillcol 32\n";
  std::ofstream(root_ / "home" / "qw.rc") << "set $fillcol 33\n";
  struct Case {
    const char* name;
    int fillcol;
  };
  for (const Case& c : {Case{"setup", 31}, Case{"setup.x", 32}, Case{"", 33}}) {
    start_test_editor();
    EXPECT_EQ(run_startup_file(c.name, StartupSearch::AS_NAMED), TRUE) << c.name;
    EXPECT_EQ(ed->fillcol, c.fillcol) << c.name;
  }
  start_test_editor();
  int before = ed->fillcol;
  EXPECT_EQ(run_startup_file("missing", StartupSearch::AS_NAMED), TRUE);
  EXPECT_EQ(ed->fillcol, before);
}

}  // namespace
