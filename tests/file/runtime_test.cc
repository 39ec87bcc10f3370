/*
 * Pins down the DOS view of the host system that the runtime layer gives its callers: wildcards,
 * drive paths, directory names, unique names, file replacement and PATH. The path tests work on
 * real files named relative to the current directory, which is the fixture's dir_. Translated
 * names come back through a string reference, with a bool for success.
 */
#include <cstdlib>
#include <filesystem>
#include <string>

#include "machine/runtime/directory.h"
#include "machine/runtime/environment.h"
#include "machine/runtime/files.h"
#include "machine/runtime/host_paths.h"
#include "machine/runtime/temp_names.h"
#include "tests/file/file_fixture.h"
#include "tests/support/scoped_environment.h"

namespace {

TEST(Wildcards, DosMatchingRules) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  // A trailing .* also accepts a name without a dot, so doc*.* takes doc, while do fails for want
  // of the literal c. Letter case does not count.
  const Case cases[] = {
      {"*.*", "makefile", true},   {"*.*", "a.b.c", true},     {"ma*.*", "Main.c", true},
      {"ma*.*", "xmain.c", false}, {"a.c*", "a.cpp", true},    {"a.c*", "a.h", false},
      {"doc*.*", "doc", true},     {"doc*.*", "do", false},    {"?.c", "x.c", true},
      {"?.c", "xy.c", false},      {"README*", "readme.md", true}, {"*", "", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(runtime::wildcard_match(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

class HostPaths : public FileTest {};

TEST_F(HostPaths, ResolveDrivesSeparatorsAndCase) {
  std::filesystem::create_directories("Work/Sub");
  put("Work/Sub/File.TXT", "");
  // Parts that exist take their spelling on disk, while Missing, deeper and new.txt stay as typed.
  // A drive without a backslash, as in c:work, stays relative.
  const std::pair<const char*, std::string> cases[] = {
      {"work\\sub\\file.txt", "Work/Sub/File.TXT"},
      {"WORK/SUB/FILE.TXT", "Work/Sub/File.TXT"},
      {"work\\sub\\new.txt", "Work/Sub/new.txt"},
      {"work\\Missing\\deeper", "Work/Missing/deeper"},
      {"work\\sub\\", "Work/Sub/"},
      {".\\work\\..\\work", "./Work/../Work"},
      {"c:\\", "/"},
      {"C:\\bin", "/bin"},
      {"c:work", "Work"},
      {"", "."},
  };
  for (const auto& [name, expected] : cases) {
    std::string host;
    EXPECT_TRUE(runtime::host_path(name, host)) << name;
    EXPECT_EQ(host, expected) << name;
  }
  std::string host;
  // The result tells whether the drive can be mapped, not whether the file exists: new.txt passed
  // above, D: and A: fail.
  EXPECT_FALSE(runtime::host_path("d:\\work", host));
  EXPECT_FALSE(runtime::host_path("A:x", host));
}

TEST_F(HostPaths, DirectoryNamesInDosForm) {
  std::string cwd;
  ASSERT_TRUE(runtime::current_directory(cwd));
  std::string expected = "C:" + dir_;
  for (char& c : expected)
    if (c == '/') c = '\\';
  EXPECT_EQ(cwd, expected);
  EXPECT_TRUE(runtime::change_directory("c:\\"));
  ASSERT_TRUE(runtime::current_directory(cwd));
  EXPECT_EQ(cwd, "C:\\");
  EXPECT_FALSE(runtime::change_directory("e:\\"));
}

TEST_F(HostPaths, UniqueNamesSkipExistingFiles) {
  std::string first = "eXXXXXX", second = "eXXXXXX";
  ASSERT_TRUE(runtime::make_unique_name(first));
  // Making a name creates no file, so the first name must be taken by hand before the second call
  // has anything to avoid.
  put(first, "");
  ASSERT_TRUE(runtime::make_unique_name(second));
  EXPECT_NE(first, second);
  EXPECT_EQ(second.size(), 7u);
  EXPECT_FALSE(exists(second));
  std::string plain = "name";
  EXPECT_FALSE(runtime::make_unique_name(plain));
}

// The old file stays whole until the new one takes its name: a rename
// that fails leaves both as they were.
TEST_F(HostPaths, ReplacingAFileNeverLeavesTheNameEmpty) {
  put("old.txt", "old");
  put("new.txt", "new");
  ASSERT_TRUE(runtime::replace_file("new.txt", "old.txt"));
  EXPECT_EQ(get("old.txt"), "new");
  EXPECT_FALSE(exists("new.txt"));
  std::filesystem::create_directory("subdir");
  // A directory cannot be renamed over a regular file, which gives a failing rename on demand.
  EXPECT_FALSE(runtime::replace_file("subdir", "old.txt"));
  EXPECT_EQ(get("old.txt"), "new");
}

TEST(Environment, PathInDosForm) {
  ScopedEnvironment environment;
  environment.set("PATH", "/usr/local/bin:/usr/bin:/bin");
  EXPECT_STREQ(runtime::get_env("PATH"), "/usr/local/bin;/usr/bin;/bin");
  environment.set("PATH", "/opt/x");
  EXPECT_STREQ(runtime::get_env("PATH"), "/opt/x");
  // A colon in a variable other than PATH is plain text and must survive.
  environment.set("QW_RUNTIME_TEST", "a:b");
  EXPECT_STREQ(runtime::get_env("QW_RUNTIME_TEST"), "a:b");
  EXPECT_EQ(runtime::get_env("QW_RUNTIME_TEST_UNSET"), nullptr);
}

}  // namespace
