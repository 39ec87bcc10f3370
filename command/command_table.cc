#include "command/command_table.h"

#include <cstring>
#include <string_view>

#include "command/binding_commands.h"
#include "command/keyboard_macro.h"
#include "command/loop_commands.h"
#include "edit/editing_commands.h"
#include "edit/fences.h"
#include "edit/region_commands.h"
#include "edit/word_commands.h"
#include "search/hunt_commands.h"
#include "search/incremental_search.h"
#include "search/replace_commands.h"

namespace {

// Keep the rows in ascending byte order of the names (checked below); a
// command joins the table once its function exists.
constexpr CommandEntry command_table[] = {
    {"abort-command", abort_command},
    {"add-global-mode", add_global_mode},
    {"add-mode", add_mode},
    {"begin-macro", begin_macro},
    {"bind-to-key", bind_to_key},
    {"buffer-position", buffer_position},
    {"case-region-lower", case_region_lower},
    {"case-region-upper", case_region_upper},
    {"case-word-capitalize", case_word_capitalize},
    {"case-word-lower", case_word_lower},
    {"case-word-upper", case_word_upper},
    {"clear-message-line", clear_message_line},
    {"copy-region", copy_region},
    {"count-words", count_words},
    {"ctlx-prefix", ctlx_prefix},
    {"delete-blank-lines", delete_blank_lines},
    {"delete-global-mode", delete_global_mode},
    {"delete-mode", delete_mode},
    {"delete-next-character", delete_next_character},
    {"delete-next-word", delete_next_word},
    {"delete-previous-character", delete_previous_character},
    {"delete-previous-word", delete_previous_word},
    {"describe-key", describe_key},
    {"detab-line", detab_line},
    {"detab-region", detab_line},
    {"end-macro", end_macro},
    {"end-of-word", end_of_word},
    {"entab-line", entab_line},
    {"entab-region", entab_line},
    {"execute-macro", execute_macro},
    {"exit-quenwick", exit_quenwick},
    {"fill-paragraph", fill_paragraph},
    {"goto-matching-fence", goto_matching_fence},
    {"handle-tab", handle_tab},
    {"hunt-backward", hunt_backward},
    {"hunt-forward", hunt_forward},
    {"incremental-search", incremental_search},
    {"indent-region", indent_region},
    {"insert-string", insert_string},
    {"kill-paragraph", kill_paragraph},
    {"kill-region", kill_region},
    {"kill-to-end-of-line", kill_to_end_of_line},
    {"macro-to-key", macro_to_key},
    {"meta-prefix", meta_prefix},
    {"narrow-to-region", narrow_to_region},
    {"newline", newline},
    {"newline-and-indent", newline_and_indent},
    {"next-word", next_word},
    {"nop", nop},
    {"open-line", open_line},
    {"overwrite-string", overwrite_string},
    {"previous-word", previous_word},
    {"print", write_message},
    {"query-replace-string", query_replace_string},
    {"quote-character", quote_character},
    {"replace-string", replace_string},
    {"reverse-incremental-search", reverse_incremental_search},
    {"search-forward", search_forward},
    {"search-reverse", search_reverse},
    {"set-fill-column", set_fill_column},
    {"toggle-over-mode", toggle_over_mode},
    {"transpose-characters", transpose_characters},
    {"trim-line", trim_line},
    {"trim-region", trim_line},
    {"unbind-key", unbind_key},
    {"undent-region", undent_region},
    {"universal-argument", universal_argument},
    {"widen-from-region", widen_from_region},
    {"wrap-word", wrap_word},
    {"write-message", write_message},
};

constexpr bool names_strictly_ascending() {
  for (size_t i = 1; i < std::size(command_table); ++i)
    if (!(std::string_view(command_table[i - 1].name) < std::string_view(command_table[i].name)))
      return false;
  return true;
}
static_assert(names_strictly_ascending(), "command names must be sorted and unique");

}  // namespace

std::span<const CommandEntry> command_entries() { return command_table; }

CommandFunction find_command(const char* name) {
  int low = 0;
  int high = int(std::size(command_table)) - 1;
  while (low <= high) {
    int middle = (low + high) / 2;
    int order = strcmp(name, command_table[middle].name);
    if (order == 0) return command_table[middle].function;
    if (order < 0)
      high = middle - 1;
    else
      low = middle + 1;
  }
  return nullptr;
}

const char* command_name(CommandFunction command) {
  for (const CommandEntry& entry : command_table)
    if (entry.function == command) return entry.name;
  return nullptr;
}
