/*
 * Maps macro function names to their bodies and argument counts, and evaluates a call.
 * function_value cuts the name to its key, finds the row, takes the arguments one by one with
 * macro_argument and hands them to the body. An unknown name or a failed argument gives the text
 * ERROR in place of a value; the caller gets no separate status.
 */
#include "core/status.h"
#include "core/string_copy.h"
#include "macro/function_bodies.h"
#include "macro/macro_functions.h"
#include "macro/sorted_names.h"
#include "macro/tokens.h"
#include "macro/values.h"

namespace {

// Keep the rows in ascending byte order of the names (checked below).
constexpr MacroFunction function_table[] = {
    {"abs", 1, fn_abs}, {"add", 2, fn_add}, {"and", 2, fn_and}, {"asc", 1, fn_asc},
    {"ban", 2, fn_ban}, {"bin", 1, fn_bin}, {"bno", 1, fn_bno}, {"bor", 2, fn_bor},
    {"bxo", 2, fn_bxo}, {"cat", 2, fn_cat}, {"chr", 1, fn_chr}, {"div", 2, fn_div},
    {"env", 1, fn_env}, {"equ", 2, fn_equ}, {"exi", 1, fn_exi}, {"fin", 1, fn_fin},
    {"gre", 2, fn_gre}, {"gro", 1, fn_gro}, {"gtc", 0, fn_gtc}, {"gtk", 0, fn_gtk},
    {"ind", 1, fn_ind}, {"isn", 1, fn_isn}, {"lef", 2, fn_lef}, {"len", 1, fn_len},
    {"les", 2, fn_les}, {"low", 1, fn_low}, {"mid", 3, fn_mid}, {"mod", 2, fn_mod},
    {"neg", 1, fn_neg}, {"not", 1, fn_not}, {"or", 2, fn_or},   {"rig", 2, fn_rig},
    {"rnd", 1, fn_rnd}, {"seq", 2, fn_seq}, {"sgr", 2, fn_sgr}, {"sin", 2, fn_sin},
    {"sle", 2, fn_sle}, {"slo", 2, fn_slo}, {"sub", 2, fn_sub}, {"sup", 2, fn_sup},
    {"tim", 2, fn_tim}, {"tri", 1, fn_tri}, {"tru", 1, fn_tru}, {"upp", 1, fn_upp},
    {"xla", 3, fn_xla},
};

static_assert(names_strictly_sorted(function_table), "macro functions must be sorted and unique");
static_assert(std::size(function_table) == 45);

void set_error(char* out) { copy_bounded(out, "ERROR", MACRO_VALUE_SIZE - 1); }

}  // namespace

std::span<const MacroFunction> macro_functions() { return function_table; }

int find_macro_function(const char* name) {
  return find_sorted_name(std::span<const MacroFunction>(function_table), name);
}

void function_value(const char* name, char* out) {
  // Only three characters count, folded: &ADDITION is &add.
  char key[4] = "";
  // Shorter names work as they are: "or" stays "or", but "order" becomes "ord", which has no row
  // and gives ERROR.
  for (int i = 0; i < 3 && name[i] != '\0'; ++i) {
    char c = name[i];
    key[i] = c >= 'A' && c <= 'Z' ? char(c + 32) : c;
    key[i + 1] = '\0';
  }
  int row = find_macro_function(key);
  if (row < 0) return set_error(out);
  const MacroFunction& function = function_table[row];
  FunctionArguments arguments;
  // Arguments are fetched left to right, and the first that fails ends the call, so the body never
  // sees a partly filled set.
  for (int i = 0; i < function.arguments; ++i)
    if (macro_argument(arguments.text[i], MACRO_VALUE_SIZE) != TRUE) return set_error(out);
  function.call(arguments, out);
}
