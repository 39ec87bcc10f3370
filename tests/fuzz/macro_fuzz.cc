// Arbitrary macro text run as a macro buffer: every line goes through the
// tokenizer, the evaluator and the directive runner, and whatever commands
// it names run too. No input may crash, overrun, leak or hang.
//
// Macros may loop for ever, so the harness gives each input a budget of
// steps: before every line of the input it puts a line that reads a key
// ("!force &gtk"), and the keys are counted. Every loop and every call
// passes such a line. Once the budget is spent each key read is the abort
// key, an exit is requested and $debug is switched on, so the next line
// stops its run and every run above it fails in turn.
//
// The editor runs in restricted mode in a private directory beneath the
// findings directory, and the process may write only beneath that and the
// corpus: a macro that names a file and saves a buffer cannot touch any
// other file. Without Landlock to enforce that, the target runs nothing.
#include <fcntl.h>
#include <linux/landlock.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/line.h"
#include "macro/macro_line.h"
#include "tests/support/test_editor.h"

namespace {

constexpr int KEY_BUDGET = 2000;
constexpr char STEP_LINE[] = "!force &gtk";

bool confined = false;
int keys_left = 0;
std::string work_dir;

void remove_work_dir() {
  std::error_code ignored;
  std::filesystem::remove_all(work_dir, ignored);
}

// Keys in a small cycle, so that prompts typed at see letters, Enter and
// spaces; then the abort key for ever.
int budget_key() {
  static const char keys[] = "a \ry";
  if (keys_left > 0) return keys[--keys_left % 4];
  ed->exit_requested = true;
  ed->debug = true;
  return 7;
}

bool add_write_rule(int ruleset, const std::string& dir, uint64_t rights) {
  landlock_path_beneath_attr beneath = {};
  beneath.allowed_access = rights;
  beneath.parent_fd = open(dir.c_str(), O_PATH | O_CLOEXEC);
  if (beneath.parent_fd < 0) return false;
  bool added = syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &beneath, 0) == 0;
  close(beneath.parent_fd);
  return added;
}

// Writes (creating, removing, truncating, linking) only beneath the dirs.
bool confine_writes(const std::vector<std::string>& dirs) {
  long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
  if (abi < 1) return false;
  uint64_t rights = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_DIR |
                    LANDLOCK_ACCESS_FS_REMOVE_FILE | LANDLOCK_ACCESS_FS_MAKE_CHAR |
                    LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                    LANDLOCK_ACCESS_FS_MAKE_SOCK | LANDLOCK_ACCESS_FS_MAKE_FIFO |
                    LANDLOCK_ACCESS_FS_MAKE_BLOCK | LANDLOCK_ACCESS_FS_MAKE_SYM;
#ifdef LANDLOCK_ACCESS_FS_REFER
  if (abi >= 2) rights |= LANDLOCK_ACCESS_FS_REFER;
#endif
#ifdef LANDLOCK_ACCESS_FS_TRUNCATE
  if (abi >= 3) rights |= LANDLOCK_ACCESS_FS_TRUNCATE;
#endif
  landlock_ruleset_attr attr = {};
  attr.handled_access_fs = rights;
  int ruleset = int(syscall(SYS_landlock_create_ruleset, &attr, sizeof attr, 0));
  if (ruleset < 0) return false;
  bool ok = true;
  for (const std::string& dir : dirs) ok = ok && add_write_rule(ruleset, dir, rights);
  ok = ok && prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
       syscall(SYS_landlock_restrict_self, ruleset, 0) == 0;
  close(ruleset);
  return ok;
}

}  // namespace

// libFuzzer writes new inputs to the corpus directories named on the
// command line and its findings to the artifact prefix, by default
// macro_fuzz_findings/ in the starting directory. The editor works in a
// fresh directory beneath that, removed at the end, so the names on the
// command line are made absolute first.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  namespace fs = std::filesystem;
  static std::vector<std::string> args;
  static std::vector<char*> arg_pointers;
  std::error_code error;
  fs::path findings = fs::current_path(error) / "macro_fuzz_findings";
  args.push_back((*argv)[0]);
  for (int i = 1; i < *argc; ++i) {
    std::string arg = (*argv)[i];
    const std::string prefix_flag = "-artifact_prefix=";
    if (arg.rfind(prefix_flag, 0) == 0) {
      findings = fs::absolute(fs::path(arg.substr(prefix_flag.size())).parent_path(), error);
      arg = prefix_flag + findings.string() + "/";
    } else if (arg[0] != '-') {
      arg = fs::absolute(arg, error).string();
    }
    args.push_back(arg);
  }
  if (!error) fs::create_directories(findings, error);
  if (error) return 0;
  if (std::none_of(args.begin(), args.end(),
                   [](const std::string& a) { return a.rfind("-artifact_prefix=", 0) == 0; }))
    args.insert(args.begin() + 1, "-artifact_prefix=" + findings.string() + "/");
  for (std::string& arg : args) arg_pointers.push_back(arg.data());
  arg_pointers.push_back(nullptr);
  *argc = int(args.size());
  *argv = arg_pointers.data();

  std::string work_template = (findings / "work_XXXXXX").string();
  if (!mkdtemp(work_template.data()) || chdir(work_template.c_str()) != 0) return 0;
  work_dir = work_template;
  std::atexit(remove_work_dir);
  std::vector<std::string> writable = {findings.string()};
  for (size_t i = 1; i < args.size(); ++i)
    if (args[i][0] != '-' && fs::is_directory(args[i], error)) writable.push_back(args[i]);
  confined = confine_writes(writable);
  if (!confined) std::fprintf(stderr, "macro_fuzz: no Landlock to confine file writes; nothing is run\n");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!confined) return 0;
  start_test_editor();
  ed->restricted_mode = true;
  ed->term.get_char = budget_key;
  keys_left = KEY_BUDGET;
  Buffer* bp = buffer_find("[fuzz]", true, BF_INVISIBLE);
  const char* text = reinterpret_cast<const char*>(data);
  for (size_t start = 0; start <= size;) {
    size_t end = start;
    while (end < size && text[end] != '\n') ++end;
    if (end - start <= size_t(MAX_LINE_LENGTH)) {
      buffer_append_line(bp, STEP_LINE);
      buffer_append_bytes(bp, text + start, int(end - start));
    }
    start = end + 1;
  }
  run_macro_buffer(bp);
  return 0;
}
