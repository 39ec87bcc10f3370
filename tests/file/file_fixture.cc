/*
 * Moves the whole process into a new directory for each test, so the helpers and the code under
 * test can use bare relative names. The starting directory is remembered first and returned to
 * before the new one is deleted.
 */
#include "tests/file/file_fixture.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "tests/support/test_editor.h"

void FileTest::SetUp() {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  old_cwd_ = cwd;
  std::string pattern = std::filesystem::temp_directory_path() / "qw-file-XXXXXX";
  // mkdtemp replaces the six X's in place, so pattern holds the real directory name only after
  // this call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  dir_ = pattern;
  ASSERT_EQ(chdir(dir_.c_str()), 0);
  start_test_editor();
}

void FileTest::TearDown() {
  EXPECT_EQ(chdir(old_cwd_.c_str()), 0);
  std::filesystem::remove_all(dir_);
}

void FileTest::put(const std::string& name, const std::string& bytes) {
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // put returns.
  std::ofstream(name, std::ios::binary) << bytes;
}

std::string FileTest::get(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool FileTest::exists(const std::string& name) { return std::filesystem::exists(name); }

std::string FileTest::listing() {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator("."))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  std::string joined;
  for (const auto& n : names) joined += (joined.empty() ? "" : " ") + n;
  return joined;
}

std::string last_message() { return ed->last_message; }
