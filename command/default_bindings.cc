#include "command/default_bindings.h"

#include "command/binding_commands.h"
#include "command/command_state.h"
#include "command/key_names.h"
#include "command/keyboard_macro.h"
#include "command/loop_commands.h"
#include "search/hunt_commands.h"
#include "search/incremental_search.h"
#include "search/replace_commands.h"

namespace {

// Rows keep the order of the default binding list (listings show keys in
// table order); a row joins in its place once its command exists.
constexpr DefaultBinding table[] = {
    {key("^G"), abort_command},
    {key("^R"), search_reverse},
    {key("^S"), search_forward},
    {key("^U"), universal_argument},
    {key("^X"), ctlx_prefix},
    {key("^["), meta_prefix},
    {key("^X^C"), exit_quenwick},
    {key("^X^K"), macro_to_key},
    {key("^X?"), describe_key},
    {key("^X("), begin_macro},
    {key("^X)"), end_macro},
    {key("^XE"), execute_macro},
    {key("^XR"), reverse_incremental_search},
    {key("^XS"), incremental_search},
    {key("M-^K"), unbind_key},
    {key("M-^R"), query_replace_string},
    {key("M-K"), bind_to_key},
    {key("M-R"), replace_string},
    {key("A-R"), hunt_backward},
    {key("A-S"), hunt_forward},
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
