/*
 * Checks the table of named commands against an independent list of names. The lookups must be
 * exact, the entries sorted and free of duplicates, and the functions shared only by the known
 * alias pairs. No editor is started, because the tests only look at the table and at the function
 * pointers it holds. Several checks complete one another: one test shows that the table has no
 * name outside the list, another that the list has no name outside the table.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "command/command_table.h"
#include "command/loop_commands.h"

namespace {

// Every command name the editor has, in byte order.
constexpr const char* all_command_names[] = {
    "abort-command", "add-global-mode", "add-mode", "append-file", "apropos", "back-from-tag-word",
    "backward-character", "begin-macro", "beginning-of-file", "beginning-of-line",
    "beginning-of-screen", "bind-to-key", "buffer-position", "case-region-lower",
    "case-region-upper", "case-word-capitalize", "case-word-lower", "case-word-upper",
    "change-file-name", "change-screen-column", "change-screen-row", "change-screen-size",
    "change-screen-width", "change-working-directory", "clear-and-redraw", "clear-message-line",
    "copy-region", "count-words", "ctlx-prefix", "cycle-screens", "delete-blank-lines",
    "delete-buffer", "delete-global-mode", "delete-line", "delete-mode", "delete-next-character",
    "delete-next-word", "delete-other-windows", "delete-previous-character", "delete-previous-word",
    "delete-screen", "delete-window", "describe-bindings", "describe-functions", "describe-key",
    "describe-variables", "detab-line", "detab-region", "display", "end-macro", "end-of-file",
    "end-of-line", "end-of-screen", "end-of-word", "entab-line", "entab-region",
    "exchange-point-and-mark", "execute-buffer", "execute-command-line", "execute-file",
    "execute-macro", "execute-macro-1", "execute-macro-10", "execute-macro-11", "execute-macro-12",
    "execute-macro-13", "execute-macro-14", "execute-macro-15", "execute-macro-16",
    "execute-macro-17", "execute-macro-18", "execute-macro-19", "execute-macro-2",
    "execute-macro-20", "execute-macro-21", "execute-macro-22", "execute-macro-23",
    "execute-macro-24", "execute-macro-25", "execute-macro-26", "execute-macro-27",
    "execute-macro-28", "execute-macro-29", "execute-macro-3", "execute-macro-30",
    "execute-macro-31", "execute-macro-32", "execute-macro-33", "execute-macro-34",
    "execute-macro-35", "execute-macro-36", "execute-macro-37", "execute-macro-38",
    "execute-macro-39", "execute-macro-4", "execute-macro-40", "execute-macro-5", "execute-macro-6",
    "execute-macro-7", "execute-macro-8", "execute-macro-9", "execute-named-command",
    "execute-procedure", "execute-program", "exit-quenwick", "fill-paragraph", "filter-buffer",
    "find-file", "find-screen", "forward-character", "goto-line", "goto-mark",
    "goto-matching-fence", "grow-window", "handle-tab", "help", "hunt-backward", "hunt-forward",
    "i-shell", "incremental-search", "indent-region", "insert-file", "insert-space",
    "insert-string", "kill-paragraph", "kill-region", "kill-to-end-of-line", "list-buffers",
    "list-screens", "macro-to-key", "meta-prefix", "mouse-move-down", "mouse-move-up",
    "mouse-region-down", "mouse-region-up", "mouse-resize-screen", "move-window-down",
    "move-window-up", "name-buffer", "narrow-to-region", "newline", "newline-and-indent",
    "next-buffer", "next-line", "next-page", "next-paragraph", "next-window", "next-word", "nop",
    "open-line", "overwrite-string", "pipe-command", "pop-buffer", "previous-line", "previous-page",
    "previous-paragraph", "previous-window", "previous-word", "print", "query-replace-string",
    "quick-exit", "quote-character", "re-tag-word", "read-file", "redo", "redraw-display",
    "remove-mark",
    "replace-string", "resize-window", "restore-window", "reverse-incremental-search", "run",
    "save-file", "save-window", "scroll-next-down", "scroll-next-up", "search-forward",
    "search-reverse", "select-buffer", "set", "set-encryption-key", "set-fill-column", "set-mark",
    "shell-command", "show-files", "shrink-window", "source", "split-current-window", "store-macro",
    "store-procedure", "tag-word", "toggle-over-mode", "transpose-characters", "trim-line",
    "trim-region", "unbind-key", "undent-region", "undo", "universal-argument", "unmark-buffer",
    "update-screen", "view-file", "widen-from-region", "wrap-word", "write-file", "write-message",
    "yank",
};
// Guards the list itself. A forgotten comma would join two neighbouring literals into one name
// without a compile error, and the count would then fall to 206. A new command needs its name
// added above and this number raised.
static_assert(std::size(all_command_names) == 207);

// Aliases: each pair shares one command.
constexpr std::string_view alias_pairs[][2] = {
    {"detab-line", "detab-region"}, {"entab-line", "entab-region"},
    {"trim-line", "trim-region"},   {"execute-file", "source"},
    {"execute-procedure", "run"},   {"print", "write-message"},
};

TEST(CommandTable, BinarySearchFindsEveryNameExactly) {
  for (const CommandEntry& entry : command_entries()) {
    EXPECT_EQ(find_command(entry.name), entry.function) << entry.name;
    // One character too many must already fail, so a search that compares only the length of the
    // stored name would be caught here.
    EXPECT_EQ(find_command((std::string(entry.name) + " ").c_str()), nullptr) << entry.name;
    std::string capitalised = entry.name;
    // Subtracting 32 turns an ASCII lower-case letter into its capital; this works because the
    // names all begin with a lower-case letter.
    capitalised[0] = char(capitalised[0] - 32);
    EXPECT_EQ(find_command(capitalised.c_str()), nullptr) << entry.name;
  }
  EXPECT_EQ(find_command(""), nullptr);
  // This is only the beginning of "exit-quenwick", and a lookup does not complete names.
  EXPECT_EQ(find_command("exit"), nullptr);
}

// A name that is the start of another is found on its own.
TEST(CommandTable, PrefixNamesAreFoundApart) {
  // "set" is the start of several other names that sort right behind it, so a comparison that
  // stopped at the shorter length could land on any of them.
  CommandFunction set = find_command("set");
  CommandFunction set_key = find_command("set-encryption-key");
  ASSERT_NE(set, nullptr);
  ASSERT_NE(set_key, nullptr);
  EXPECT_NE(set, set_key);
  EXPECT_EQ(find_command("Set"), nullptr);
  EXPECT_EQ(find_command("set "), nullptr);
  // Sorts after "set" and before "set-encryption-key" without being either, so the search has to
  // end between two entries and report nothing.
  EXPECT_EQ(find_command("set-"), nullptr);
}

TEST(CommandTable, NamesAreSortedAndAllListed) {
  const std::set<std::string_view> listed(std::begin(all_command_names),
                                          std::end(all_command_names));
  // Starts out empty, which sorts before any name, so the first entry passes the comparison too.
  std::string_view previous;
  for (const CommandEntry& entry : command_entries()) {
    // Strictly less, so a name entered twice fails as well as one out of order. The binary search
    // depends on this order.
    EXPECT_LT(previous, entry.name);
    EXPECT_TRUE(listed.count(entry.name)) << entry.name << " is not a command name";
    previous = entry.name;
  }
  for (const auto& pair : alias_pairs) {
    // Checked first because two missing names would both give null and then pass as equal.
    EXPECT_NE(find_command(pair[0].data()), nullptr) << pair[0];
    EXPECT_EQ(find_command(pair[0].data()), find_command(pair[1].data())) << pair[0];
  }
}

TEST(CommandTable, HoldsEveryCommand) {
  // Collects function pointers, so names that share a command count once.
  std::set<CommandFunction> distinct;
  for (const char* name : all_command_names) {
    CommandFunction command = find_command(name);
    EXPECT_NE(command, nullptr) << name << " is missing";
    distinct.insert(command);
  }
  // With every listed name found and the sizes equal, the table has no room for an unlisted name,
  // given that its names are unique.
  EXPECT_EQ(command_entries().size(), std::size(all_command_names));
  // Each alias pair takes one off the number of names: 207 - 6 = 201 functions. Two other names
  // that shared a function by mistake would make the result smaller, and an alias that got its own
  // function would make it larger.
  EXPECT_EQ(distinct.size(), std::size(all_command_names) - std::size(alias_pairs));
}

TEST(CommandTable, NameOfAFunctionIsItsFirstName) {
  EXPECT_STREQ(command_name(exit_quenwick), "exit-quenwick");
  // The function is stored under both "execute-file" and "source"; the reverse lookup gives the
  // one that sorts first, whichever name was used to find it.
  EXPECT_STREQ(command_name(find_command("source")), "execute-file");
  // Null is not the function of any entry, so it has no name.
  EXPECT_EQ(command_name(nullptr), nullptr);
}

}  // namespace
