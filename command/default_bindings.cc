/*
 * Holds the key bindings a fresh editor starts with, as a constant table that pairs key codes with
 * command functions. Each row spells its key as text, which key() turns into a code. A key typed
 * after a prefix is a single code of its own, so "^X^F" is one row beside the row for "^X" itself.
 * Two compile-time checks guard the table: no code may occur twice, and the rows must leave room
 * for an end marker in the run-time binding table. Other code gets the rows through one accessor,
 * in the order written here.
 */
#include "command/default_bindings.h"

#include "command/binding_commands.h"
#include "command/command_state.h"
#include "command/key_names.h"
#include "command/keyboard_macro.h"
#include "command/loop_commands.h"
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
#include "macro/variable_commands.h"
#include "mouse/mouse_commands.h"
#include "search/hunt_commands.h"
#include "search/incremental_search.h"
#include "search/replace_commands.h"

namespace {

// Rows keep the order of the default binding list (listings show keys in
// table order); a row joins in its place once its command exists.
constexpr DefaultBinding table[] = {
    {key("^A"), beginning_of_line},
    {key("^B"), backward_character},
    {key("^C"), insert_space},
    {key("^D"), delete_next_character},
    {key("^E"), end_of_line},
    {key("^F"), forward_character},
    {key("^G"), abort_command},
    {key("^H"), delete_previous_character},
    {key("^I"), handle_tab},
    {key("^J"), newline_and_indent},
    {key("^K"), kill_to_end_of_line},
    {key("^L"), clear_and_redraw},
    {key("^M"), newline},
    {key("^N"), next_line},
    {key("^O"), open_line},
    {key("^P"), previous_line},
    {key("^Q"), quote_character},
    {key("^R"), search_reverse},
    {key("^S"), search_forward},
    {key("^T"), transpose_characters},
    {key("^U"), universal_argument},
    {key("^V"), next_page},
    {key("^W"), kill_region},
    {key("^X"), ctlx_prefix},
    {key("^Y"), yank},
    {key("^Z"), previous_page},
    {key("^["), meta_prefix},
    {key("^X^A"), append_file},
    {key("^X^B"), list_buffers},
    {key("^X^C"), exit_quenwick},
    {key("^X^D"), detab_line},
    {key("^X^E"), entab_line},
    {key("^X^F"), find_file},
    {key("^X^I"), insert_file},
    {key("^X^K"), macro_to_key},
    {key("^X^L"), case_region_lower},
    {key("^X^M"), delete_mode},
    {key("^X^N"), move_window_down},
    {key("^X^O"), delete_blank_lines},
    {key("^X^P"), move_window_up},
    {key("^X^R"), read_file},
    {key("^X^S"), save_file},
    {key("^X^T"), trim_line},
    {key("^X^U"), case_region_upper},
    {key("^X^V"), view_file},
    {key("^X^W"), write_file},
    {key("^X^X"), exchange_point_and_mark},
    {key("^X^Z"), shrink_window},
    {key("^X?"), describe_key},
    {key("^X="), buffer_position},
    {key("^X("), begin_macro},
    {key("^X)"), end_macro},
    {key("^X<"), narrow_to_region},
    {key("^X>"), widen_from_region},
    {key("^X^"), grow_window},
    {key("^X "), remove_mark},
    {key("^X0"), delete_window},
    {key("^X1"), delete_other_windows},
    {key("^X2"), split_current_window},
    {key("^XA"), set},
    {key("^XB"), select_buffer},
    {key("^XE"), execute_macro},
    {key("^XF"), set_fill_column},
    {key("^XG"), display},
    {key("^XK"), delete_buffer},
    {key("^XM"), add_mode},
    {key("^XN"), change_file_name},
    {key("^XO"), next_window},
    {key("^XP"), previous_window},
    {key("^XR"), reverse_incremental_search},
    {key("^XS"), incremental_search},
    {key("^XW"), resize_window},
    {key("^XX"), next_buffer},
    {key("^XZ"), grow_window},
    {key("M-^C"), count_words},
    {key("M-^F"), goto_matching_fence},
    {key("M-^G"), goto_mark},
    {key("M-^H"), delete_previous_word},
    {key("M-^K"), unbind_key},
    {key("M-^L"), redraw_display},
    {key("M-^M"), delete_global_mode},
    {key("M-^N"), name_buffer},
    {key("M-^R"), query_replace_string},
    {key("M-^V"), scroll_next_down},
    {key("M-^W"), kill_paragraph},
    {key("M-^Z"), scroll_next_up},
    {key("M- "), set_mark},
    {key("M-!"), redraw_display},
    {key("M-)"), indent_region},
    {key("M-("), undent_region},
    {key("M-."), set_mark},
    {key("M->"), end_of_file},
    {key("M-<"), beginning_of_file},
    {key("M-~"), unmark_buffer},
    {key("M-B"), previous_word},
    {key("M-C"), case_word_capitalize},
    {key("M-D"), delete_next_word},
    {key("M-E"), set_encryption_key},
    {key("M-F"), next_word},
    {key("M-G"), goto_line},
    {key("M-K"), bind_to_key},
    {key("M-L"), case_word_lower},
    {key("M-M"), add_global_mode},
    {key("M-N"), next_paragraph},
    {key("M-P"), previous_paragraph},
    {key("M-Q"), fill_paragraph},
    {key("M-R"), replace_string},
    {key("M-U"), case_word_upper},
    {key("M-V"), previous_page},
    {key("M-W"), copy_region},
    {key("M-Z"), quick_exit},
    {key("M-^?"), delete_previous_word},
    {key("MSa"), mouse_move_down},
    {key("MSb"), mouse_move_up},
    {key("MSe"), mouse_region_down},
    {key("MSf"), mouse_region_up},
    {key("MS1"), mouse_resize_screen},
    {key("A-B"), list_screens},
    {key("A-C"), cycle_screens},
    {key("A-D"), delete_screen},
    {key("A-F"), find_screen},
    {key("A-R"), hunt_backward},
    {key("A-S"), hunt_forward},
    {key("FN<"), beginning_of_file},
    {key("FNP"), previous_line},
    {key("FNZ"), previous_page},
    {key("FNB"), backward_character},
    {key("FNL"), redraw_display},
    {key("FNF"), forward_character},
    {key("FN>"), end_of_file},
    {key("FNN"), next_line},
    {key("FNV"), next_page},
    {key("FNC"), insert_space},
    {key("FND"), delete_next_character},
    {key("FN^B"), previous_word},
    {key("FN^F"), next_word},
    {key("FN^Z"), previous_paragraph},
    {key("FN^V"), next_paragraph},
    {key("FNa"), beginning_of_file},
    {key("FNb"), previous_line},
    {key("FNc"), previous_page},
    {key("FNd"), backward_character},
    {key("FNe"), redraw_display},
    {key("FNf"), forward_character},
    {key("FNg"), end_of_file},
    {key("FNh"), next_line},
    {key("FNi"), next_page},
    {key("FNj"), insert_space},
    {key("FNk"), delete_next_character},
    {key("FN^c"), previous_paragraph},
    {key("FN^d"), previous_word},
    {key("FN^f"), next_word},
    {key("FN^i"), next_paragraph},
    {key("^?"), delete_previous_character},
    {key("^_"), undo},
    {key("^XU"), undo},
    {key("M-_"), redo},
};

// Compares every pair of rows once, by code and not by spelling, so two spellings that yield the
// same code count as a clash. Letter case can matter: "FNB" and "FNb" stand for different commands
// and must have different codes to pass. Commands may repeat freely, as with set_mark on both "M-
// " and "M-.".
constexpr bool codes_unique() {
  // The inner index starts one past the outer, so a row is never compared with itself; four rows
  // would take 3 + 2 + 1 = 6 comparisons. The rows are in listing order, not sorted by code, so
  // checking neighbours alone would miss clashes further apart.
  for (size_t i = 0; i < std::size(table); ++i)
    for (size_t j = i + 1; j < std::size(table); ++j)
      if (table[i].code == table[j].code) return false;
  return true;
}
// As no key has two rows, the order of the rows cannot decide which command a key runs. Rows may
// therefore be moved to suit the listings without changing what any key does. To give a key
// another default, change its row; adding a second one stops the build.
static_assert(codes_unique(), "a key has one default binding");
// Strictly less, because the marker needs a slot too: with 300 slots, at most 299 rows fit, and
// the marker then takes index 299. A table that only just passed would leave no free slot for keys
// bound later, so keep well below the limit.
static_assert(std::size(table) < BINDING_TABLE_SIZE, "room for the end marker");

}  // namespace

// A read-only view of static storage, valid for the whole run. The editor state has its own
// binding table, so rebinding a key there leaves these defaults as they are.
std::span<const DefaultBinding> default_bindings() { return table; }
