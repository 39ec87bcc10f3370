/*
 * Builds the table that ties command names to functions and answers lookups in both directions.
 * Two lists that are already sorted, the rows written out here and the numbered macro commands,
 * are merged by the compiler into one constant array, so nothing has to be set up at run time and
 * no call order is needed. The name lookup is a binary search and therefore depends on the order
 * that the static assertion checks. The reverse lookup scans from the front, so a function listed
 * under several names is reported under the alphabetically first one.
 */
#include "command/command_table.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "command/binding_commands.h"
#include "command/help_commands.h"
#include "command/keyboard_macro.h"
#include "command/loop_commands.h"
#include "command/program_commands.h"
#include "core/buffer_commands.h"
#include "core/line_commands.h"
#include "core/screen_commands.h"
#include "core/window_commands.h"
#include "display/update.h"
#include "edit/editing_commands.h"
#include "edit/fences.h"
#include "edit/motion_commands.h"
#include "edit/region_commands.h"
#include "edit/undo_commands.h"
#include "edit/word_commands.h"
#include "file/cipher.h"
#include "file/file_commands.h"
#include "macro/macro_commands.h"
#include "macro/macro_functions.h"
#include "macro/macro_line.h"
#include "macro/numbered_macros.h"
#include "macro/variable_commands.h"
#include "mouse/mouse_commands.h"
#include "search/hunt_commands.h"
#include "search/incremental_search.h"
#include "search/replace_commands.h"
#include "tags/tag_commands.h"

namespace {

// Keep the rows in ascending byte order of the names (checked below); a
// command joins the table once its function exists.
constexpr CommandEntry listed_commands[] = {
    {"abort-command", abort_command},
    {"add-global-mode", add_global_mode},
    {"add-mode", add_mode},
    {"append-file", append_file},
    {"apropos", apropos},
    {"back-from-tag-word", back_from_tag_word},
    {"backward-character", backward_character},
    {"begin-macro", begin_macro},
    {"beginning-of-file", beginning_of_file},
    {"beginning-of-line", beginning_of_line},
    {"beginning-of-screen", beginning_of_screen},
    {"bind-to-key", bind_to_key},
    {"buffer-position", buffer_position},
    {"case-region-lower", case_region_lower},
    {"case-region-upper", case_region_upper},
    {"case-word-capitalize", case_word_capitalize},
    {"case-word-lower", case_word_lower},
    {"case-word-upper", case_word_upper},
    {"change-file-name", change_file_name},
    {"change-screen-column", change_screen_column},
    {"change-screen-row", change_screen_row},
    {"change-screen-size", change_screen_size},
    {"change-screen-width", change_screen_width},
    {"change-working-directory", change_working_directory},
    {"clear-and-redraw", clear_and_redraw},
    {"clear-message-line", clear_message_line},
    {"copy-region", copy_region},
    {"count-words", count_words},
    {"ctlx-prefix", ctlx_prefix},
    {"cycle-screens", cycle_screens},
    {"delete-blank-lines", delete_blank_lines},
    {"delete-buffer", delete_buffer},
    {"delete-global-mode", delete_global_mode},
    {"delete-line", delete_line},
    {"delete-mode", delete_mode},
    {"delete-next-character", delete_next_character},
    {"delete-next-word", delete_next_word},
    {"delete-other-windows", delete_other_windows},
    {"delete-previous-character", delete_previous_character},
    {"delete-previous-word", delete_previous_word},
    {"delete-screen", delete_screen},
    {"delete-window", delete_window},
    {"describe-bindings", describe_bindings},
    {"describe-functions", describe_functions},
    {"describe-key", describe_key},
    {"describe-variables", describe_variables},
    {"detab-line", detab_line},
    {"detab-region", detab_line},
    {"display", display},
    {"end-macro", end_macro},
    {"end-of-file", end_of_file},
    {"end-of-line", end_of_line},
    {"end-of-screen", end_of_screen},
    {"end-of-word", end_of_word},
    {"entab-line", entab_line},
    {"entab-region", entab_line},
    {"exchange-point-and-mark", exchange_point_and_mark},
    {"execute-buffer", execute_buffer},
    {"execute-command-line", execute_command_line},
    {"execute-file", execute_file},
    {"execute-macro", execute_macro},
    {"execute-named-command", execute_named_command},
    {"execute-procedure", execute_procedure},
    {"execute-program", execute_program},
    {"exit-quenwick", exit_quenwick},
    {"fill-paragraph", fill_paragraph},
    {"filter-buffer", filter_buffer},
    {"find-file", find_file},
    {"find-screen", find_screen},
    {"forward-character", forward_character},
    {"goto-line", goto_line},
    {"goto-mark", goto_mark},
    {"goto-matching-fence", goto_matching_fence},
    {"grow-window", grow_window},
    {"handle-tab", handle_tab},
    {"help", help},
    {"hunt-backward", hunt_backward},
    {"hunt-forward", hunt_forward},
    {"i-shell", i_shell},
    {"incremental-search", incremental_search},
    {"indent-region", indent_region},
    {"insert-file", insert_file},
    {"insert-space", insert_space},
    {"insert-string", insert_string},
    {"kill-paragraph", kill_paragraph},
    {"kill-region", kill_region},
    {"kill-to-end-of-line", kill_to_end_of_line},
    {"list-buffers", list_buffers},
    {"list-screens", list_screens},
    {"macro-to-key", macro_to_key},
    {"meta-prefix", meta_prefix},
    {"mouse-move-down", mouse_move_down},
    {"mouse-move-up", mouse_move_up},
    {"mouse-region-down", mouse_region_down},
    {"mouse-region-up", mouse_region_up},
    {"mouse-resize-screen", mouse_resize_screen},
    {"move-window-down", move_window_down},
    {"move-window-up", move_window_up},
    {"name-buffer", name_buffer},
    {"narrow-to-region", narrow_to_region},
    {"newline", newline},
    {"newline-and-indent", newline_and_indent},
    {"next-buffer", next_buffer},
    {"next-line", next_line},
    {"next-page", next_page},
    {"next-paragraph", next_paragraph},
    {"next-window", next_window},
    {"next-word", next_word},
    {"nop", nop},
    {"open-line", open_line},
    {"overwrite-string", overwrite_string},
    {"pipe-command", pipe_command},
    {"pop-buffer", pop_buffer},
    {"previous-line", previous_line},
    {"previous-page", previous_page},
    {"previous-paragraph", previous_paragraph},
    {"previous-window", previous_window},
    {"previous-word", previous_word},
    {"print", write_message},
    {"query-replace-string", query_replace_string},
    {"quick-exit", quick_exit},
    {"quote-character", quote_character},
    {"re-tag-word", re_tag_word},
    {"read-file", read_file},
    {"redo", redo},
    {"redraw-display", redraw_display},
    {"remove-mark", remove_mark},
    {"replace-string", replace_string},
    {"resize-window", resize_window},
    {"restore-window", restore_window},
    {"reverse-incremental-search", reverse_incremental_search},
    {"run", execute_procedure},
    {"save-file", save_file},
    {"save-window", save_window},
    {"scroll-next-down", scroll_next_down},
    {"scroll-next-up", scroll_next_up},
    {"search-forward", search_forward},
    {"search-reverse", search_reverse},
    {"select-buffer", select_buffer},
    {"set", set},
    {"set-encryption-key", set_encryption_key},
    {"set-fill-column", set_fill_column},
    {"set-mark", set_mark},
    {"shell-command", shell_command},
    {"show-files", show_files},
    {"shrink-window", shrink_window},
    {"source", execute_file},
    {"split-current-window", split_current_window},
    {"store-macro", store_macro},
    {"store-procedure", store_procedure},
    {"tag-word", tag_word},
    {"toggle-over-mode", toggle_over_mode},
    {"transpose-characters", transpose_characters},
    {"trim-line", trim_line},
    {"trim-region", trim_line},
    {"unbind-key", unbind_key},
    {"undent-region", undent_region},
    {"undo", undo},
    {"universal-argument", universal_argument},
    {"unmark-buffer", unmark_buffer},
    {"update-screen", update_screen},
    {"view-file", view_file},
    {"widen-from-region", widen_from_region},
    {"wrap-word", wrap_word},
    {"write-file", write_file},
    {"write-message", write_message},
    {"yank", yank},
};

// Two sorted lists in one, by name.
template <size_t N, size_t M>
constexpr std::array<CommandEntry, N + M> merged(const CommandEntry (&a)[N],
                                                 const std::array<CommandEntry, M>& b) {
  // The braces start all N + M entries as null pointers; the merge then overwrites every one of
  // them, as it writes exactly N + M rows.
  std::array<CommandEntry, N + M> out{};
  // The merge takes the smaller front row of the two lists at each step and never reorders rows
  // within one list. Both inputs must therefore be sorted already: a misplaced row stays misplaced
  // in the result, where the check below finds it. For example, "execute-macro" comes from the
  // listed rows, then "execute-macro-1" and its fellows from the other list, then
  // "execute-named-command" from the listed rows again.
  std::merge(std::begin(a), std::end(a), b.begin(), b.end(), out.begin(),
             [](const CommandEntry& x, const CommandEntry& y) {
               // Comparing the bare pointers would order addresses, not text. The views compare
               // byte by byte as unsigned values, which is the order strcmp uses in find_command;
               // the two must agree or the search would turn the wrong way.
               return std::string_view(x.name) < std::string_view(y.name);
             });
  return out;
}

// execute-macro-1 to execute-macro-40 come from one template, in their
// places by name.
constexpr auto command_table = merged(listed_commands, numbered_macro_commands());

// Compares each name with the one before it. Strict "less than" rejects equal names as well as
// wrong order, and looking at neighbours is enough because the order is transitive. By bytes,
// "execute-macro-10" belongs before "execute-macro-2", since '1' is less than '2'; numeric order
// would fail here.
constexpr bool names_strictly_ascending() {
  // Starts at 1 because the first row has no predecessor.
  for (size_t i = 1; i < std::size(command_table); ++i)
    if (!(std::string_view(command_table[i - 1].name) < std::string_view(command_table[i].name)))
      return false;
  return true;
}
// A row added in the wrong place, or a name present in both lists, stops the build here instead of
// making some commands impossible to find at run time.
static_assert(names_strictly_ascending(), "command names must be sorted and unique");

}  // namespace

// The span only refers to the constant array, which lives as long as the program, so callers may
// keep it and the name pointers in it.
std::span<const CommandEntry> command_entries() { return command_table; }

// Halves the range low..high, both ends included, until the name is met or the range is empty.
// With seven rows it would probe index 3, then 1 or 5, then one of 0, 2, 4 and 6. The whole name
// has to match: "abort" does not find "abort-command". The name must not be null, because strcmp
// reads it.
CommandFunction find_command(const char* name) {
  int low = 0;
  // Signed on purpose: a name below the first row, such as the empty string, drives high down to
  // -1, which ends the loop. An unsigned index would wrap round to a huge value instead.
  int high = int(std::size(command_table)) - 1;
  while (low <= high) {
    int middle = (low + high) / 2;
    // One three-way comparison gives both the match and the direction to go on in.
    int order = strcmp(name, command_table[middle].name);
    if (order == 0) return command_table[middle].function;
    // The probed row is left out of either half, so the range shrinks on each turn and the loop
    // must end.
    if (order < 0)
      high = middle - 1;
    else
      low = middle + 1;
  }
  // Callers have to test for this null before calling the result.
  return nullptr;
}

// Goes through the rows in name order and stops at the first match, which settles the answer for
// functions with two names: execute_procedure gives "execute-procedure" rather than "run", and
// write_message gives "print" rather than "write-message".
const char* command_name(CommandFunction command) {
  // The rows are sorted by name, not by function, so a binary search cannot be used here.
  for (const CommandEntry& entry : command_table)
    if (entry.function == command) return entry.name;
  return nullptr;
}
