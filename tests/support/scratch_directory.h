#pragma once
// A fresh directory that is the current directory while the object lives,
// removed with everything in it afterwards. By default it holds a
// subdirectory "tmp" named by TMP (TEMP unset), so temporary files land
// where a test can see them; the environment changes a test makes through
// `environment` are undone when the object goes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scoped_environment.h"

class ScratchDirectory {
 public:
  enum Temp { WITH_TEMP, WITHOUT_TEMP };

  explicit ScratchDirectory(Temp temp = WITH_TEMP) {
    char cwd[4096];
    EXPECT_NE(getcwd(cwd, sizeof cwd), nullptr);
    old_cwd_ = cwd;
    std::string pattern = std::filesystem::temp_directory_path() / "qw-scratch-XXXXXX";
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    path_ = pattern;
    EXPECT_EQ(chdir(path_.c_str()), 0);
    if (temp == WITH_TEMP) {
      std::filesystem::create_directory(this->temp());
      environment.set("TMP", this->temp());
      environment.unset("TEMP");
    }
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory() {
    EXPECT_EQ(chdir(old_cwd_.c_str()), 0);
    std::filesystem::remove_all(path_);
  }

  const std::string& path() const { return path_; }
  std::string temp() const { return path_ + "/tmp"; }
  // The names in the "tmp" subdirectory, sorted and joined by " ".
  std::string temp_listing() const { return listing(temp()); }

  // The names in a directory (the current one by default), sorted and
  // joined by " ".
  static std::string listing(const std::string& directory = ".") {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(directory))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const auto& n : names) joined += (joined.empty() ? "" : " ") + n;
    return joined;
  }
  // The file with the bytes, in a directory made for it where none is.
  static void put(const std::string& name, const std::string& bytes, bool executable = false) {
    const std::filesystem::path path(name);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(name, std::ios::binary) << bytes;
    if (executable) chmod(name.c_str(), 0755);
  }
  // The file's bytes; "" when it cannot be read.
  static std::string get(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  ScopedEnvironment environment;

 private:
  std::string path_;
  std::string old_cwd_;
};
