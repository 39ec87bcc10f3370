#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "command/startup_search.h"
#include "tests/support/test_editor.h"

namespace {

namespace fs = std::filesystem;

// HOME and PATH point into a fresh directory tree for each test, and come
// back afterwards.
class StartupSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    start_test_editor();
    root_ = fs::temp_directory_path() / ("qw_startup_" + std::to_string(getpid()));
    fs::remove_all(root_);
    for (const char* dir : {"home", "one", "two"}) fs::create_directories(root_ / dir);
    for (const char* name : {"HOME", "PATH"})
      if (const char* value = getenv(name)) saved_[name] = value;
  }
  void TearDown() override {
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
  static std::string found(const char* name, bool use_home) {
    const char* result = find_startup_file(name, use_home);
    return result ? result : "(none)";
  }

  fs::path root_;
  std::map<std::string, std::string> saved_;
};

// PATH elements get a separator unless they end with one; HOME always
// gets one, after any it ends with.
TEST_F(StartupSearch, HomeThenPathElements) {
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

TEST_F(StartupSearch, ANameWithADirectoryIsTheOnlyCandidate) {
  setenv("PATH", dir("one").c_str(), 1);
  make_file("one", "t.rc");
  make_file("two", "t.rc");
  std::string named = dir("two") + "/t.rc";
  EXPECT_EQ(found(named.c_str(), true), named);
  EXPECT_EQ(found("nowhere/t.rc", true), "(none)");
}

// A candidate that would not fit the search's buffer is skipped, never cut.
TEST_F(StartupSearch, CandidatesTooLongAreSkipped) {
  std::string deep = dir("home") + "/" + std::string(90, 'd');
  fs::create_directories(deep);
  std::ofstream(deep + "/t.rc") << "nop\n";
  setenv("HOME", deep.c_str(), 1);
  setenv("PATH", dir("one").c_str(), 1);
  EXPECT_EQ(found("t.rc", true), "(none)");
  make_file("one", "t.rc");
  EXPECT_EQ(found("t.rc", true), dir("one") + "\\t.rc");
}

}  // namespace
