/*
 * Frees each user variable's value; free accepts the null of unused slots.
 */
#include "macro/macro_state.h"

#include <cstdlib>

MacroState::~MacroState() {
  for (UserVariable& variable : user_variables) std::free(variable.value);
}
