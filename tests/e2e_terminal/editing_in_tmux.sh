#!/bin/sh
# A person edits a small C file with qw in an 80x25 tmux pane: C mode
# indents and re-indents braces, M-Q fills a paragraph, regions are killed,
# copied and yanked, and the saved file is compared byte for byte. Every
# step waits for its result on the screen. Exit 77 (skipped) without tmux.
set -eu
qw=$(realpath "$1")
. "$(dirname "$0")/tmux_session.sh"

printf '/* notes */\n\none two three four five six seven eight nine ten\n\n' >"$work/prog.c"
open_session 25 80 "'$qw' prog.c"
wait_for "^one two three four five"
row 24 | grep -q "^==== Quenwick 3.11 () == prog.c == File: prog.c =" || fail "mode line of prog.c"

keys C-x m
wait_for "^Mode to add:"
text "cmode"
keys Enter
wait_for "^==== Quenwick 3.11 (CMODE) == prog.c"

# Fill column 20, then M-Q on the paragraph: greedy lines of at most 20 columns.
keys C-u
text "20"
keys C-x f
wait_row 25 "[Fill column is 20]"
keys C-n C-n
meta q
wait_row 3 "one two three four"
wait_row 4 "five six seven eight"
wait_row 5 "nine ten"
wait_row 6 ""
row 24 | grep -q "^=\*== Quenwick" || fail "filled buffer not marked changed"

# C code typed at the end: a newline after "{" indents one level more, a
# "}" typed on a blank line goes back to the indentation of its "{" line.
meta ">"
text "int main(void)"
keys Enter
text "{"
keys Enter
wait_cursor "8,8"
text "if (x) {"
keys Enter
wait_cursor "16,9"
text "y();"
keys Enter
wait_cursor "16,10"
text "}"
wait_cursor "9,10"
keys Enter
text "return 0;"
keys Enter
text "}"
wait_cursor "1,12"
wait_row 7 "int main(void)"
wait_row 8 "{"
wait_row 9 "        if (x) {"
wait_row 10 "                y();"
wait_row 11 "        }"
wait_row 12 "        return 0;"
wait_row 13 "}"

# The fence flash after a typed "}" lasts a few screen updates, too short
# for a capture to see; the matching itself is checked with
# goto-matching-fence, from the last "}" to the "{" of main and back.
keys C-b
meta C-f
wait_cursor "0,7"
meta C-f
wait_cursor "0,12"

# Kill the first two lines into the kill buffer and yank them at the end.
# The end of the buffer is the line ring's header: the first yanked byte
# makes a new last line, and the two yanked line ends leave that line empty
# below them, so the buffer gains a third, empty line.
meta "<"
meta Space
wait_row 25 "[Mark 0 set]"
keys C-n C-n C-w
wait_row 1 "one two three four"
meta ">"
keys C-y
wait_row 12 "/* notes */"

# Copy "nine ten" with its line end and yank the copy at the top.
meta "<"
keys C-n C-n
wait_cursor "0,2"
meta Space
wait_row 25 "[Mark 0 set]"
keys C-n
meta w
wait_row 3 "nine ten"
meta "<"
keys C-y
wait_row 1 "nine ten"
wait_row 2 "one two three four"

keys C-x C-s
wait_row 25 "[Wrote 15 lines]"
row 24 | grep -q "^==== Quenwick 3.11 (CMODE) == prog.c" || fail "saved buffer still marked changed"
keys C-x C-c
wait_for "EXIT=0"

printf '%s\n' "nine ten" "one two three four" "five six seven eight" "nine ten" "" \
  "int main(void)" "{" "	if (x) {" "		y();" "	}" "	return 0;" "}" \
  "/* notes */" "" "" >"$work/expected.c"
cmp "$work/expected.c" "$work/prog.c" || fail "prog.c on disk: $(od -c "$work/prog.c")"

echo "PASS"
