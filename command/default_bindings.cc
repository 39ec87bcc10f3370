#include "command/default_bindings.h"

#include "command/binding_commands.h"
#include "command/command_state.h"
#include "command/key_names.h"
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

// Rows keep the order of the default binding list (listings show keys in
// table order); a row joins in its place once its command exists.
constexpr DefaultBinding table[] = {
    {key("^D"), delete_next_character},
    {key("^G"), abort_command},
    {key("^H"), delete_previous_character},
    {key("^I"), handle_tab},
    {key("^J"), newline_and_indent},
    {key("^K"), kill_to_end_of_line},
    {key("^M"), newline},
    {key("^O"), open_line},
    {key("^Q"), quote_character},
    {key("^R"), search_reverse},
    {key("^S"), search_forward},
    {key("^T"), transpose_characters},
    {key("^U"), universal_argument},
    {key("^W"), kill_region},
    {key("^X"), ctlx_prefix},
    {key("^["), meta_prefix},
    {key("^X^C"), exit_quenwick},
    {key("^X^D"), detab_line},
    {key("^X^E"), entab_line},
    {key("^X^K"), macro_to_key},
    {key("^X^L"), case_region_lower},
    {key("^X^M"), delete_mode},
    {key("^X^O"), delete_blank_lines},
    {key("^X^T"), trim_line},
    {key("^X^U"), case_region_upper},
    {key("^X?"), describe_key},
    {key("^X="), buffer_position},
    {key("^X("), begin_macro},
    {key("^X)"), end_macro},
    {key("^X<"), narrow_to_region},
    {key("^X>"), widen_from_region},
    {key("^XE"), execute_macro},
    {key("^XF"), set_fill_column},
    {key("^XM"), add_mode},
    {key("^XR"), reverse_incremental_search},
    {key("^XS"), incremental_search},
    {key("M-^C"), count_words},
    {key("M-^F"), goto_matching_fence},
    {key("M-^H"), delete_previous_word},
    {key("M-^K"), unbind_key},
    {key("M-^M"), delete_global_mode},
    {key("M-^R"), query_replace_string},
    {key("M-^W"), kill_paragraph},
    {key("M-)"), indent_region},
    {key("M-("), undent_region},
    {key("M-B"), previous_word},
    {key("M-C"), case_word_capitalize},
    {key("M-D"), delete_next_word},
    {key("M-F"), next_word},
    {key("M-K"), bind_to_key},
    {key("M-L"), case_word_lower},
    {key("M-M"), add_global_mode},
    {key("M-Q"), fill_paragraph},
    {key("M-R"), replace_string},
    {key("M-U"), case_word_upper},
    {key("M-W"), copy_region},
    {key("M-^?"), delete_previous_word},
    {key("A-R"), hunt_backward},
    {key("A-S"), hunt_forward},
    {key("FND"), delete_next_character},
    {key("FN^B"), previous_word},
    {key("FN^F"), next_word},
    {key("FNk"), delete_next_character},
    {key("FN^d"), previous_word},
    {key("FN^f"), next_word},
    {key("^?"), delete_previous_character},
};

constexpr bool codes_unique() {
  for (size_t i = 0; i < std::size(table); ++i)
    for (size_t j = i + 1; j < std::size(table); ++j)
      if (table[i].code == table[j].code) return false;
  return true;
}
static_assert(codes_unique(), "a key has one default binding");
static_assert(std::size(table) < BINDING_TABLE_SIZE, "room for the end marker");

}  // namespace

std::span<const DefaultBinding> default_bindings() { return table; }
