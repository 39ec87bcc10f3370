#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/editor.h"
#include "platform/os2/os2_platform.h"
#include "tests/support/e2e/e2e_session.h"

namespace {

const e2e::Edition QW_OS2{"qw-os2", os2_platform_attach, os2_terminal};
const std::string FIND = "\x18\x06";
const std::string SAVE = "\x18\x13";
const std::string QUIT = "\x18\x03";

// Runs in a fresh directory of its own.
class Os2Files : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qw-os2-files-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    old_dir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_dir_);
    std::filesystem::remove_all(dir_);
  }
  static std::string get(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  std::filesystem::path dir_, old_dir_;
};

// OS/2 names ignore case, but where this host holds both spellings as files
// of their own, the one typed is the one edited.
TEST_F(Os2Files, TwoNamesThatDifferOnlyInCaseAreTwoFiles) {
  std::ofstream("MiXeD.txt") << "upper\r\n";
  std::ofstream("mixed.txt") << "lower\r\n";
  e2e::Session qw(QW_OS2, 25, 80);
  qw.type(FIND).type("mixed.txt\r").type(FIND).type("MiXeD.txt\r").type("new ").type(SAVE);
  qw.type(QUIT);
  EXPECT_EQ(qw.run(), 0);
  EXPECT_FALSE(qw.starved());
  EXPECT_EQ(get("MiXeD.txt"), "new upper\r\n");
  EXPECT_EQ(get("mixed.txt"), "lower\r\n");
}

// The same file named with the other separator is the buffer already open,
// so an edit made there is the one saved.
TEST_F(Os2Files, EitherSeparatorFindsTheOpenBuffer) {
  std::filesystem::create_directories("src/lib");
  std::ofstream("src/lib/x.c") << "int x;\r\n";
  e2e::Session qw(QW_OS2, 25, 80);
  qw.type(FIND).type("src/lib/x.c\r").type("new ").type(FIND).type("src\\lib\\x.c\r").snapshot();
  qw.type("more ").type(SAVE).type(QUIT);
  EXPECT_EQ(qw.run(), 0);
  EXPECT_FALSE(qw.starved());
  EXPECT_EQ(qw.snapshots()[0].rows[24].substr(0, 12), "[Old buffer]");
  EXPECT_EQ(get("src/lib/x.c"), "new more int x;\r\n");
}

}  // namespace
