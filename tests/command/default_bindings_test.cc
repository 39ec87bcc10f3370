/*
 * Compares the default key bindings with a hand-written listing, and then a freshly started editor
 * with those defaults. The listing holds names only; keys go through key_name_to_code and commands
 * through find_command, so a mistake in either conversion shows up here as well. Order counts in
 * both tests: the first walks the listing and the default table side by side, the second compares
 * the editor's table with the defaults entry by entry. A changed default therefore needs the same
 * change at the same place in the listing.
 */
#include <gtest/gtest.h>

#include <string>

#include "command/bindings.h"
#include "command/command_table.h"
#include "command/default_bindings.h"
#include "command/key_names.h"
#include "tests/support/test_editor.h"

namespace {

// One row of the listing, with both sides as text. A command may appear under several keys, as
// "undo" does under ^_ and ^XU. Letter case matters in some key names: FNB is backward-character,
// but FNb is previous-line.
struct ListedBinding {
  const char* key;
  const char* command;
};

// The default bindings as the user documentation lists them, in order.
constexpr ListedBinding listed_bindings[] = {
    {"^A", "beginning-of-line"},
    {"^B", "backward-character"},
    {"^C", "insert-space"},
    {"^D", "delete-next-character"},
    {"^E", "end-of-line"},
    {"^F", "forward-character"},
    {"^G", "abort-command"},
    {"^H", "delete-previous-character"},
    {"^I", "handle-tab"},
    {"^J", "newline-and-indent"},
    {"^K", "kill-to-end-of-line"},
    {"^L", "clear-and-redraw"},
    {"^M", "newline"},
    {"^N", "next-line"},
    {"^O", "open-line"},
    {"^P", "previous-line"},
    {"^Q", "quote-character"},
    {"^R", "search-reverse"},
    {"^S", "search-forward"},
    {"^T", "transpose-characters"},
    {"^U", "universal-argument"},
    {"^V", "next-page"},
    {"^W", "kill-region"},
    {"^X", "ctlx-prefix"},
    {"^Y", "yank"},
    {"^Z", "previous-page"},
    {"^[", "meta-prefix"},
    {"^X^A", "append-file"},
    {"^X^B", "list-buffers"},
    {"^X^C", "exit-quenwick"},
    {"^X^D", "detab-line"},
    {"^X^E", "entab-line"},
    {"^X^F", "find-file"},
    {"^X^I", "insert-file"},
    {"^X^K", "macro-to-key"},
    {"^X^L", "case-region-lower"},
    {"^X^M", "delete-mode"},
    {"^X^N", "move-window-down"},
    {"^X^O", "delete-blank-lines"},
    {"^X^P", "move-window-up"},
    {"^X^R", "read-file"},
    {"^X^S", "save-file"},
    {"^X^T", "trim-line"},
    {"^X^U", "case-region-upper"},
    {"^X^V", "view-file"},
    {"^X^W", "write-file"},
    {"^X^X", "exchange-point-and-mark"},
    {"^X^Z", "shrink-window"},
    {"^X?", "describe-key"},
    {"^X!", "shell-command"},
    {"^X@", "pipe-command"},
    {"^X#", "filter-buffer"},
    {"^X$", "execute-program"},
    {"^X=", "buffer-position"},
    {"^X(", "begin-macro"},
    {"^X)", "end-macro"},
    {"^X<", "narrow-to-region"},
    {"^X>", "widen-from-region"},
    {"^X^", "grow-window"},
    {"^X ", "remove-mark"},
    {"^X0", "delete-window"},
    {"^X1", "delete-other-windows"},
    {"^X2", "split-current-window"},
    {"^XA", "set"},
    {"^XB", "select-buffer"},
    {"^XC", "i-shell"},
    {"^XE", "execute-macro"},
    {"^XF", "set-fill-column"},
    {"^XG", "display"},
    {"^XK", "delete-buffer"},
    {"^XM", "add-mode"},
    {"^XN", "change-file-name"},
    {"^XO", "next-window"},
    {"^XP", "previous-window"},
    {"^XR", "reverse-incremental-search"},
    {"^XS", "incremental-search"},
    {"^XW", "resize-window"},
    {"^XX", "next-buffer"},
    {"^XZ", "grow-window"},
    {"M-^C", "count-words"},
    {"M-^E", "execute-procedure"},
    {"M-^F", "goto-matching-fence"},
    {"M-^G", "goto-mark"},
    {"M-^H", "delete-previous-word"},
    {"M-^K", "unbind-key"},
    {"M-^L", "redraw-display"},
    {"M-^M", "delete-global-mode"},
    {"M-^N", "name-buffer"},
    {"M-^R", "query-replace-string"},
    {"M-^S", "execute-file"},
    {"M-^V", "scroll-next-down"},
    {"M-^W", "kill-paragraph"},
    {"M-^X", "execute-command-line"},
    {"M-^Z", "scroll-next-up"},
    {"M- ", "set-mark"},
    {"M-?", "help"},
    {"M-!", "redraw-display"},
    {"M-)", "indent-region"},
    {"M-(", "undent-region"},
    {"M-.", "set-mark"},
    {"M->", "end-of-file"},
    {"M-<", "beginning-of-file"},
    {"M-~", "unmark-buffer"},
    {"M-A", "apropos"},
    {"M-B", "previous-word"},
    {"M-C", "case-word-capitalize"},
    {"M-D", "delete-next-word"},
    {"M-E", "set-encryption-key"},
    {"M-F", "next-word"},
    {"M-G", "goto-line"},
    {"M-K", "bind-to-key"},
    {"M-L", "case-word-lower"},
    {"M-M", "add-global-mode"},
    {"M-N", "next-paragraph"},
    {"M-P", "previous-paragraph"},
    {"M-Q", "fill-paragraph"},
    {"M-R", "replace-string"},
    {"M-U", "case-word-upper"},
    {"M-V", "previous-page"},
    {"M-W", "copy-region"},
    {"M-X", "execute-named-command"},
    {"M-Z", "quick-exit"},
    {"M-^?", "delete-previous-word"},
    {"MSa", "mouse-move-down"},
    {"MSb", "mouse-move-up"},
    {"MSe", "mouse-region-down"},
    {"MSf", "mouse-region-up"},
    {"MS1", "mouse-resize-screen"},
    {"A-B", "list-screens"},
    {"A-C", "cycle-screens"},
    {"A-D", "delete-screen"},
    {"A-F", "find-screen"},
    {"A-R", "hunt-backward"},
    {"A-S", "hunt-forward"},
    {"FN<", "beginning-of-file"},
    {"FNP", "previous-line"},
    {"FNZ", "previous-page"},
    {"FNB", "backward-character"},
    {"FNL", "redraw-display"},
    {"FNF", "forward-character"},
    {"FN>", "end-of-file"},
    {"FNN", "next-line"},
    {"FNV", "next-page"},
    {"FNC", "insert-space"},
    {"FND", "delete-next-character"},
    {"FN^B", "previous-word"},
    {"FN^F", "next-word"},
    {"FN^Z", "previous-paragraph"},
    {"FN^V", "next-paragraph"},
    {"FNa", "beginning-of-file"},
    {"FNb", "previous-line"},
    {"FNc", "previous-page"},
    {"FNd", "backward-character"},
    {"FNe", "redraw-display"},
    {"FNf", "forward-character"},
    {"FNg", "end-of-file"},
    {"FNh", "next-line"},
    {"FNi", "next-page"},
    {"FNj", "insert-space"},
    {"FNk", "delete-next-character"},
    {"FN^c", "previous-paragraph"},
    {"FN^d", "previous-word"},
    {"FN^f", "next-word"},
    {"FN^i", "next-paragraph"},
    {"S-FN1", "execute-macro-1"},
    {"S-FN2", "execute-macro-2"},
    {"S-FN3", "execute-macro-3"},
    {"S-FN4", "execute-macro-4"},
    {"S-FN5", "execute-macro-5"},
    {"S-FN6", "execute-macro-6"},
    {"S-FN7", "execute-macro-7"},
    {"S-FN8", "execute-macro-8"},
    {"S-FN9", "execute-macro-9"},
    {"S-FN0", "execute-macro-10"},
    {"^?", "delete-previous-character"},
    // Beyond the documented defaults.
    {"^_", "undo"},
    {"^XU", "undo"},
    {"M-_", "redo"},
};
// Checks at compile time that no row was lost or added unnoticed. The first number counts the
// documented rows and the second those after the comment near the end, so a new row raises the
// number of its own group.
static_assert(std::size(listed_bindings) == 175 + 3);

// Each listed binding whose command exists is in the table, in the listed
// order, and the table holds nothing else.
TEST(DefaultBindings, FollowTheListingForEveryExistingCommand) {
  start_test_editor();
  auto table = default_bindings();
  // Position in the default table, kept apart from the position in the listing. It moves on only
  // for rows whose command exists, so the two can drift apart: if the third row's command were
  // missing, the fourth row would be compared with entry 2.
  size_t next = 0;
  for (const ListedBinding& row : listed_bindings) {
    CommandFunction command = find_command(row.command);
    // A listed command that does not exist is passed over here rather than reported, and no table
    // entry is expected for it.
    if (!command) continue;
    // Has to stop the test instead of just noting the failure, because the lines below index the
    // table with next and would read past its end.
    ASSERT_LT(next, table.size()) << row.key << " " << row.command << " is missing";
    // Code and command are checked separately, so a failure tells whether the key or its command
    // is wrong. After one missing or extra entry in the middle, the rows behind it fail too; the
    // first reported row is the one to look at.
    EXPECT_EQ(table[next].code, key_name_to_code(row.key)) << row.key << " " << row.command;
    EXPECT_EQ(table[next].command, command) << row.key << " " << row.command;
    ++next;
  }
  // The loop proves only that the listed rows are present. Entries left over at the end of the
  // table leave next below its size and are caught here.
  EXPECT_EQ(next, table.size()) << "the table has bindings the listing does not";
}

TEST(DefaultBindings, AFreshEditorStartsWithThemAndTheEndMarker) {
  start_test_editor();
  auto table = default_bindings();
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(ed->binding_table[i].code, table[i].code);
    // The kind is checked along with the pointer, since an entry can also stand for a macro
    // buffer, and the kind tells which of the two applies.
    EXPECT_EQ(ed->binding_table[i].kind, BIND_COMMAND);
    EXPECT_EQ(ed->binding_table[i].command, table[i].command);
  }
  // The entry right behind the last default has to be BIND_NONE. The table carries no count that
  // these tests use, so this marker is what ends a walk through it; if it were missing, such a
  // walk would run on into unused entries.
  EXPECT_EQ(ed->binding_table[table.size()].kind, BIND_NONE);
}

}  // namespace
