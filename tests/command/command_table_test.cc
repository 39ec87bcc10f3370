/*
 * Checks the command table in both directions: each entry's name must find its function, and a
 * function must give back its name.
 */
#include <gtest/gtest.h>

#include <string>

#include "command/command_table.h"
#include "command/loop_commands.h"

namespace {

TEST(CommandTable, BinarySearchFindsEveryNameExactly) {
  for (const CommandEntry& entry : command_entries()) {
    EXPECT_EQ(find_command(entry.name), entry.function) << entry.name;
    EXPECT_EQ(find_command((std::string(entry.name) + " ").c_str()), nullptr) << entry.name;
    std::string capitalised = entry.name;
    // Subtracting 32 makes an ASCII letter upper case: "Exit-quenwick" must not match, because
    // names are case-sensitive.
    capitalised[0] = char(capitalised[0] - 32);
    EXPECT_EQ(find_command(capitalised.c_str()), nullptr) << entry.name;
  }
  EXPECT_EQ(find_command(""), nullptr);
  // The beginning of a name is not enough.
  EXPECT_EQ(find_command("exit"), nullptr);
}

TEST(CommandTable, NameOfAFunctionIsItsFirstName) {
  EXPECT_STREQ(command_name(exit_quenwick), "exit-quenwick");
  EXPECT_EQ(command_name(nullptr), nullptr);
}

}  // namespace
