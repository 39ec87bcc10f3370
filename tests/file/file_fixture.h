#pragma once
// Each file test runs on a fresh editor inside a fresh temporary directory,
// which is the current directory for the test and is removed afterwards;
// the environment variables a test sets through it come back afterwards.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <optional>
#include <string>

#include "tests/support/scratch_directory.h"

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static void put(const std::string& name, const std::string& bytes) {
    ScratchDirectory::put(name, bytes);
  }
  // Bytes of a file under the test directory; "" when it cannot be read.
  static std::string get(const std::string& name) { return ScratchDirectory::get(name); }
  static bool exists(const std::string& name);
  // The names in the test directory, sorted, joined by " ".
  static std::string listing() { return ScratchDirectory::listing(); }
  // Sets the variable for the rest of the test.
  void set_variable(const char* name, const std::string& value) {
    scratch_->environment.set(name, value);
  }

  std::optional<ScratchDirectory> scratch_;
  std::string dir_;  // its path
};

// While it lives, writes that would take a file past 64 KiB fail as they
// would on a full disk: the file size limit is lowered, and SIGXFSZ
// ignored, so that the write returns EFBIG instead of ending the test.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit_), 0);
    rlimit small = old_limit_;
    small.rlim_cur = 64 * 1024;
    old_handler_ = signal(SIGXFSZ, SIG_IGN);
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_limit_);
    signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_limit_{};
  sighandler_t old_handler_ = SIG_DFL;
};

// The line the editor shows as the last message.
std::string last_message();
