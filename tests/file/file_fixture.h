#pragma once
// Each file test runs on a fresh editor inside a fresh temporary directory,
// which is the current directory for the test and is removed afterwards;
// the environment variables a test sets through it come back afterwards.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/status.h"
#include "tests/support/file_size_limit.h"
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

// The command run with writes past 64 KiB failing as on a full disk
// (FileSizeLimit); its status.
int past_the_size_limit(CommandFunction command);

// The line the editor shows as the last message.
std::string last_message();
