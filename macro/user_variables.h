#pragma once
// The "%" variables: 512 slots filled from the first, never freed.

// Characters of a name (after the "%") that count; the rest is ignored.
inline constexpr int USER_VARIABLE_SIGNIFICANT = 9;

// The slot named `name`; with create, else the first free slot, which takes
// the name. -1 when there is none (or, creating, when every slot is taken).
int user_variable_slot(const char* name, bool create);
// Stores a copy of value (cut to MACRO_VALUE_SIZE - 1 characters) in the
// slot. FALSE when memory runs out; the old value is gone then.
int set_user_variable(int slot, const char* value);
