#include "platform/programs/pipe_and_filter.h"

#include <cstring>

#include "core/buffer.h"
#include "core/editor.h"
#include "core/undo_whole_text.h"
#include "core/window_commands.h"
#include "display/message_line.h"
#include "display/update.h"
#include "file/file_commands.h"
#include "machine/runtime/host_command.h"
#include "machine/runtime/temp_files.h"

namespace {

bool shown_on_current_screen(const Buffer* bp) {
  for (Window* wp = ed->window_list; wp; wp = wp->next)
    if (wp->buffer == bp) return true;
  return false;
}

void mark_mode_lines() {
  for (Window* wp = ed->window_list; wp; wp = wp->next) wp->flags |= WF_MODE;
}

// A temporary file for the child to open by name; this process keeps no
// descriptor of its own.
bool make_temp_file(runtime::TempFile& file, const char* prefix) {
  if (!file.create(prefix)) return false;
  file.close();
  return true;
}

// What the filter changes in the buffer while its text goes through the
// temporary files, and puts back afterwards.
// The file's line ends and its stamp stay those of the buffer's own file,
// not of the filter's output. The lines narrowing hides are set aside, so
// that the read, which empties the buffer, replaces only the lines the
// filter saw.
class FilteredBuffer {
 public:
  explicit FilteredBuffer(Buffer* bp)
      : bp_(bp), modes_(bp->modes), lf_line_ends_(bp->lf_line_ends), disk_(bp->disk),
        narrow_top_(bp->narrow_top), narrow_bottom_(bp->narrow_bottom),
        narrowed_(bp->flags & BF_NARROWED) {
    std::strcpy(file_name_, bp->file_name);
    bp->modes &= uint16_t(~MD_CRYPT);
    bp->narrow_top = bp->narrow_bottom = nullptr;
    bp->flags &= uint8_t(~BF_NARROWED);
  }
  ~FilteredBuffer() {
    std::strcpy(bp_->file_name, file_name_);
    bp_->modes = modes_;
    bp_->lf_line_ends = lf_line_ends_;
    bp_->disk = disk_;
    bp_->narrow_top = narrow_top_;
    bp_->narrow_bottom = narrow_bottom_;
    if (narrowed_) bp_->flags |= BF_NARROWED;
    // The mode lines show the name put back: the update that shows a
    // failure's message after the child drew the temporary one.
    mark_mode_lines();
  }

 private:
  Buffer* bp_;
  uint16_t modes_;
  bool lf_line_ends_;
  FileStamp disk_;
  Line* narrow_top_;
  Line* narrow_bottom_;
  bool narrowed_;
  char file_name_[MAX_FILE_NAME];
};

// The safe save would make one more file beside the temporary one and
// rename it into its place; the temporary file is written in place. The
// filter is a host program, whose lines end in a bare line feed.
int write_filter_input(const char* name) {
  const bool safe_save = ed->ssave;
  ed->ssave = false;
  std::strcpy(ed->current_buffer->file_name, name);
  ed->current_buffer->lf_line_ends = true;
  const int status = write_buffer_to_file(name, "w");
  ed->ssave = safe_save;
  return status;
}

// A window of the current screen that shows another buffer, or none.
Window* window_not_showing(const Buffer* bp) {
  for (Window* wp = ed->window_list; wp; wp = wp->next)
    if (wp->buffer != bp) return wp;
  return nullptr;
}

// The redirections apply to the whole line, a pipeline or a list as much
// as one command; the line ends before the closing brace, so a comment at
// its end stays a comment.
std::string redirected(const char* line, const std::string& redirections) {
  return std::string("{ ") + line + "\n} " + redirections;
}

}  // namespace

// Joining the windows keeps the current one, which is the old output's
// right after a pipe: the window kept is one on another buffer, or the
// current window moves to another buffer, so the old output can go.
int remove_command_buffer() {
  Buffer* bp = buffer_find(COMMAND_BUFFER, false, 0);
  if (!bp) return TRUE;
  if (shown_on_current_screen(bp)) {
    if (ed->current_buffer == bp)
      if (Window* other = window_not_showing(bp)) make_window_current(other);
    delete_other_windows(FALSE, 1);
    if (ed->current_buffer == bp) {
      Buffer* next = buffer_default_next();
      if (!next || next == bp) return FALSE;
      buffer_switch(next);
    }
  }
  return buffer_delete(bp) == TRUE ? TRUE : FALSE;
}

int pipe_into_command_buffer(const char* line, CommandLineRunner run) {
  runtime::TempFile output;
  if (!make_temp_file(output, "qwp")) return fail_after_child("[Execution failed]");
  if (run(redirected(line, ">>" + runtime::shell_quoted(output.path()))) < 0) return FALSE;
  if (split_current_window(FALSE, 1) != TRUE) return FALSE;
  Buffer* bp = buffer_find(COMMAND_BUFFER, true, 0);
  if (!bp) return FALSE;
  buffer_switch(bp);
  if (read_file_into_buffer(output.path().c_str(), false) != TRUE) return FALSE;
  bp->file_name[0] = '\0';
  bp->modes |= MD_VIEW;
  mark_mode_lines();
  return TRUE;
}

int filter_current_buffer(const char* line, CommandLineRunner run) {
  Buffer* bp = ed->current_buffer;
  // Made first, so that it looks at the text after the narrowing is back.
  UndoWholeText undoable(bp);
  FilteredBuffer restored(bp);
  runtime::TempFile input, output;
  if (!make_temp_file(input, "qwi") || write_filter_input(input.path().c_str()) != TRUE) {
    ml_write("[Cannot write filter file]");
    return FALSE;
  }
  if (!make_temp_file(output, "qwo")) return fail_after_child("[Execution failed]");
  const std::string filter = redirected(
      line, "<" + runtime::shell_quoted(input.path()) + " >" + runtime::shell_quoted(output.path()));
  if (run(filter) != 0) return fail_after_child("[Execution failed]");
  // The text went to the filter, so the read replaces it without asking.
  bp->flags &= uint8_t(~BF_CHANGED);
  const int status = read_file_into_buffer(output.path().c_str(), false);
  bp->flags |= BF_CHANGED;
  return status == TRUE ? TRUE : fail_after_child("[Execution failed]");
}

int fail_after_child(const char* message) {
  if (ed->screen_garbage) update(true);
  ml_write("%s", message);
  return FALSE;
}
