#pragma once
// A fresh directory that is the current directory while the object lives,
// with a subdirectory "tmp" named by TMP (TEMP unset), so temporary files
// land where a test can see them; everything is removed afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

class ScratchDirectory {
 public:
  ScratchDirectory() {
    char cwd[4096];
    EXPECT_NE(getcwd(cwd, sizeof cwd), nullptr);
    old_cwd_ = cwd;
    std::string pattern = std::filesystem::temp_directory_path() / "qw-scratch-XXXXXX";
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    path_ = pattern;
    std::filesystem::create_directory(path_ + "/tmp");
    EXPECT_EQ(chdir(path_.c_str()), 0);
    for (const char* name : {"TMP", "TEMP"}) {
      const char* value = getenv(name);
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
    setenv("TMP", temp().c_str(), 1);
    unsetenv("TEMP");
  }
  ~ScratchDirectory() {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    EXPECT_EQ(chdir(old_cwd_.c_str()), 0);
    std::filesystem::remove_all(path_);
  }

  const std::string& path() const { return path_; }
  std::string temp() const { return path_ + "/tmp"; }
  // The names in the "tmp" subdirectory, sorted and joined by " ".
  std::string temp_listing() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(temp()))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    std::string joined;
    for (const auto& n : names) joined += (joined.empty() ? "" : " ") + n;
    return joined;
  }

  static void put(const std::string& name, const std::string& bytes, bool executable = false) {
    std::ofstream(name, std::ios::binary) << bytes;
    if (executable) chmod(name.c_str(), 0755);
  }
  static std::string get(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

 private:
  std::string path_;
  std::string old_cwd_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
