#pragma once
// Each file test runs on a fresh editor inside a fresh temporary directory,
// which is the current directory for the test and is removed afterwards.
#include <gtest/gtest.h>

#include <string>

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Bytes of a file under the test directory; "" when it cannot be read.
  static void put(const std::string& name, const std::string& bytes);
  static std::string get(const std::string& name);
  static bool exists(const std::string& name);
  // The names in the test directory, sorted, joined by " ".
  static std::string listing();

  std::string dir_;
  std::string old_cwd_;
};

// The line the editor shows as the last message.
std::string last_message();
