#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/editor.h"
#include "display/message_line.h"
#include "macro/buffer_run.h"
#include "macro/debug_step.h"
#include "macro/macro_line.h"
#include "macro/scoped_setting.h"

namespace {

// Runs nest through ordinary calls, so a procedure that calls itself
// without end would overflow the stack: deeper runs are refused. The limit
// also keeps a buffer's run counter from wrapping to 0.
constexpr int MAX_RUN_DEPTH = 200;
static_assert(MAX_RUN_DEPTH <= std::numeric_limits<decltype(Buffer::exec_level)>::max());

// The buffer's run counter, which keeps it from being changed or deleted,
// and the depth of nested runs, held while the run lasts.
class RunCount {
 public:
  explicit RunCount(Buffer* bp) : bp_(bp) {
    ++bp_->exec_level;
    ++ed->run_depth;
  }
  ~RunCount() {
    --bp_->exec_level;
    --ed->run_depth;
  }
  RunCount(const RunCount&) = delete;
  RunCount& operator=(const RunCount&) = delete;

 private:
  Buffer* bp_;
};

// The terminated text of each line in turn, in one allocation per run.
class LineCopy {
 public:
  LineCopy() = default;
  LineCopy(const LineCopy&) = delete;
  LineCopy& operator=(const LineCopy&) = delete;
  ~LineCopy() { std::free(text_); }

  // None when memory runs out.
  char* of(const Line* lp) {
    size_t needed = size_t(lp->used) + 1;
    if (needed > capacity_) {
      size_t capacity = needed < 128 ? 128 : needed;
      char* grown = static_cast<char*>(std::realloc(text_, capacity));
      if (!grown) return nullptr;
      text_ = grown;
      capacity_ = capacity;
    }
    std::memcpy(text_, lp->text(), size_t(lp->used));
    text_[lp->used] = '\0';
    return text_;
  }

 private:
  char* text_ = nullptr;
  size_t capacity_ = 0;
};

char* skip_blanks(char* s) {
  while (*s == ' ' || *s == '\t') ++s;
  return s;
}

const char* after_word(const char* s) {
  while (*s && *s != ' ' && *s != '\t') ++s;
  return s;
}

// $debug is off while the line runs, and on again once it has run.
class UntracedLine {
 public:
  explicit UntracedLine(bool untraced) : untraced_(untraced) {
    if (untraced_) ed->debug = false;
  }
  ~UntracedLine() {
    if (untraced_) ed->debug = true;
  }
  UntracedLine(const UntracedLine&) = delete;
  UntracedLine& operator=(const UntracedLine&) = delete;

 private:
  bool untraced_;
};

// Comments are never stored; the blanks before a line are already gone.
int store_line(MacroRun& run, const char* text) {
  Buffer* target = ed->store_target;
  if (target->exec_level != 0) return fail_at_line(run, "%%Can not change an executing buffer");
  if (buffer_append_line(target, text) != TRUE)
    return fail_at_line(run, "Out of memory while storing macro");
  return TRUE;
}

int run_lines(MacroRun& run) {
  LineCopy copy;
  Line* header = run.bp->header;
  for (run.line = header->next; run.line != header && !ed->exit_requested; run.line = run.next) {
    run.next = run.line->next;
    char* copied = copy.of(run.line);
    if (!copied) return fail_at_line(run, "%%Out of Memory during macro execution");
    char* text = skip_blanks(copied);
    if (*text == '\0' || *text == ';') continue;
    DebugChoice choice = DebugChoice::RUN;
    if (ed->debug && !ed->storing_macro && ed->skip_level == 0) choice = debug_step(run.bp, text);
    if (choice == DebugChoice::ABORT) return fail_at_line(run, "[Macro aborted]");
    UntracedLine untraced(choice == DebugChoice::RUN_UNTRACED);
    const Directive* directive = nullptr;
    if (*text == '!') {
      directive = find_directive(text + 1);
      if (!directive) return fail_at_line(run, "%%Unknown Directive");
      // Storing ends whatever is being skipped.
      if (directive->kind == D_ENDM) {
        directive->perform(run);
        continue;
      }
    }
    if (ed->storing_macro && ed->store_target) {
      int status = store_line(run, text);
      if (status != TRUE) return status;
      continue;
    }
    if (*text == '*') continue;  // a label
    if (directive) {
      ed->current_line_rest = after_word(text + 1);
      int status = directive->perform(run);
      if (status != TRUE) return status;
      if (run.ended) return TRUE;
      continue;
    }
    int status = run_command_line(text);
    if (status != TRUE) return fail_at_line(run, "%%Macro Failed", status);
  }
  return TRUE;
}

}  // namespace

int fail_at_line(MacroRun& run, const char* message, int status) {
  for (Window* wp = ed->window_list; wp; wp = wp->next) {
    if (wp->buffer != run.bp) continue;
    wp->dot_line = run.line;
    wp->dot_offset = 0;
    wp->flags |= WF_HARD;
  }
  run.bp->dot_line = run.line;
  run.bp->dot_offset = 0;
  ed->skip_level = 0;
  report_macro_error(message, run.bp, run.line);
  return status;
}

int run_macro_buffer(Buffer* bp) {
  if (ed->run_depth >= MAX_RUN_DEPTH) {
    ml_write("%%Macros nested too deeply");
    return FALSE;
  }
  RunCount count(bp);
  // What the run changes for its own lines is put back on every way out.
  ScopedSetting<const char*> rest(ed->current_line_rest, ed->current_line_rest);
  ScopedSetting<bool> mode(ed->command_line_mode, ed->command_line_mode);
  ScopedSetting<int> skip(ed->skip_level, ed->skip_level);
  LoopBlock* blocks = nullptr;
  if (scan_loops(bp, blocks) != TRUE) return FALSE;
  ed->this_command_flags = ed->last_command_flags;
  MacroRun run{bp, blocks, nullptr, nullptr};
  int status = run_lines(run);
  free_loop_blocks(blocks);
  return status;
}
