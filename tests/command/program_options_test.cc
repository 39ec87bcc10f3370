/*
 * Runs the answering of --version and --help on argument lists built in memory and captures the
 * output as a string. One helper makes the call, and each test checks its status together with its
 * text: 0 for an answered option, -1 otherwise.
 */
#include "command/program_options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Answer {
  int status;
  std::string text;
};

Answer answer(std::vector<std::string> args) {
  std::vector<char*> argv;
  // The pointers lead into this function's own copy of the strings, which is writable and outlives
  // the call.
  for (std::string& arg : args) argv.push_back(arg.data());
  char* text = nullptr;
  size_t size = 0;
  FILE* out = open_memstream(&text, &size);
  const int status = answer_information_option(int(argv.size()), argv.data(),
                                               {"qw-os2", "OS/2 edition"}, out);
  // Closing comes before reading: the stream brings text and size up to date only on a flush or
  // close.
  fclose(out);
  Answer a{status, std::string(text, size)};
  free(text);
  return a;
}

TEST(ProgramOptions, VersionNamesTheProgramAndEdition) {
  // The option is recognised even after a file name.
  const Answer a = answer({"qw-os2", "notes.txt", "--version"});
  EXPECT_EQ(a.status, 0);
  EXPECT_EQ(a.text, "Quenwick 3.11 (qw-os2, OS/2 edition)\n");
}

TEST(ProgramOptions, HelpListsEveryOption) {
  const Answer a = answer({"qw-os2", "--help"});
  EXPECT_EQ(a.status, 0);
  // Searching back from position 0 can match only at the very start.
  EXPECT_EQ(a.text.rfind("usage: qw-os2 [options] [files...]\n", 0), 0u) << a.text;
  for (const char* option : {"-c ", "-e ", "-gLINE, +LINE", "-iNAME VALUE", "-kKEY", "-r ",
                             "-sPATTERN", "-v ", "@FILE", "--version", "QW_ESCDELAY",
                             "QW_NOMOUSE"}) {
    EXPECT_NE(a.text.find(option), std::string::npos) << option;
  }
}

// Anything else is the editor's to read; nothing is written.
TEST(ProgramOptions, OtherArgumentsAreLeftToTheEditor) {
  // One dash too few or one letter too many is no match.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"qw-os2"}, {"qw-os2", "-v", "file"}, {"qw-os2", "-help"}, {"qw-os2", "--helpx"}}) {
    const Answer a = answer(args);
    EXPECT_EQ(a.status, -1) << args.back();
    EXPECT_EQ(a.text, "");
  }
}

}  // namespace
