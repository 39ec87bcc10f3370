#pragma once
// The replacement text: its MAGIC form ("&" for the whole match, "\1" to
// "\9" for the groups) and the one step that puts it in place of a match.
#include <cstdint>
#include <string_view>

// Builds replace_nodes from replace_pattern; TRUE, or FALSE after
// "%Out of memory".
int compile_replacement();
void clear_replacement();

// Deletes count characters at the dot (not into the kill buffer) and
// inserts text there, or, when use_compiled is set in a MAGIC buffer, the
// compiled replacement with the saved match and groups. The dot ends after
// the insertion; last_insert_length counts what was inserted. TRUE or the
// failing status.
int delete_and_insert(int32_t count, std::string_view text, bool use_compiled);
