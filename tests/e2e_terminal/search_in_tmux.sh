#!/bin/sh
# A person searches a file with qw-os2 in a 100x30 tmux pane: ^S and ^R,
# M-R and M-^R with answers, ^XS and ^XR incremental search, then saves;
# the file is compared byte for byte. Every step waits for its result on
# the screen. Exit 77 (skipped) without tmux.
set -eu
qw_os2=$(realpath "$1")
. "$(dirname "$0")/tmux_session.sh"

printf 'apple one\nbanana two\ncherry apple\ndate banana\napple end\n' >"$work/fruit.txt"
open_session 30 100 "'$qw_os2' fruit.txt"
wait_row 1 "apple one"
row 29 | grep -q "^==== Quenwick 3.11 () == fruit.txt == File: fruit.txt =" || fail "mode line"

# ^S leaves the dot after the match; an empty reply searches for the old
# pattern again; ^R leaves the dot at the start of the match before it.
keys C-s
wait_message "Search []<META>:"
text "banana"
keys Escape
wait_cursor "6,1"
keys C-s
wait_message "Search [banana]<META>:"
keys Escape
wait_cursor "11,3"
keys C-r
wait_message "Reverse search [banana]<META>:"
text "apple"
keys Escape
wait_cursor "7,2"
keys C-s
wait_message "Search [apple]<META>:"
text "zzz"
keys Escape
wait_message "Not found"
wait_cursor "7,2"

# M-R from the top replaces every match.
meta "<"
meta r
wait_message "Replace [zzz]<META>:"
text "banana"
keys Escape
wait_message "with []<META>:"
text "fig"
keys Escape
wait_message "2 substitutions"
wait_row 2 "fig two"
wait_row 4 "date fig"

# M-^R answered y, u (the first one comes back and is asked again), y, n, !;
# the cursor stands at the start of the match asked about.
meta "<"
meta C-r
wait_message "Query replace [banana]<META>:"
text "apple"
keys Escape
wait_message "with [fig]<META>:"
text "pear"
keys Escape
wait_message "Replace 'apple' with 'pear'?"
wait_cursor "0,0"
text "y"
wait_row 1 "pear one"
wait_cursor "7,2"
text "u"
wait_row 1 "apple one"
wait_cursor "0,0"
text "y"
wait_row 1 "pear one"
wait_cursor "7,2"
text "n"
wait_cursor "0,4"
text "!"
wait_message "2 substitutions"
wait_row 3 "cherry apple"
wait_row 5 "pear end"

# ^G stops a query-replace with nothing replaced; an empty "with" reply
# keeps the old replacement.
meta "<"
meta C-r
wait_message "Query replace [apple]<META>:"
text "fig"
keys Escape
wait_message "with [pear]<META>:"
keys Escape
wait_message "Replace 'fig' with 'pear'?"
keys C-g
wait_message "Aborted!"
wait_row 2 "fig two"
wait_row 4 "date fig"

# ^XS: the dot follows each typed character; ^S goes on to the next match;
# a character that fails leaves the dot, and the delete key takes it back.
meta "<"
keys C-x s
wait_message "ISearch:  [fig]<META>:"
text "p"
wait_cursor "1,0"
text "e"
wait_cursor "2,0"
wait_message "ISearch:  [fig]<META>: pe"
keys C-s
wait_cursor "2,4"
text "x"
wait_message "ISearch:  [fig]<META>: pex"
wait_cursor "2,4"
keys BSpace
wait_message "ISearch:  [fig]<META>: pe"
wait_cursor "2,4"
keys Escape
wait_message ""
wait_cursor "2,4"

# ^XR with ^R typed first reuses the old pattern; a cursor key ends the
# search and then moves the cursor as a command.
keys C-x r
wait_message "ISearch:  [pe]<META>:"
keys C-r
wait_message "ISearch:  [pe]<META>: pe"
wait_cursor "0,0"
keys Down
wait_cursor "0,1"
wait_message ""

# The pattern typed stays for A-S (hunt-forward).
keys M-s
wait_cursor "2,4"

keys C-x C-s
wait_message "[Wrote 5 lines]"
keys C-x C-c
poll "qw-os2 did not exit" 'screen | grep -q "EXIT=0"'

printf '%s\n' "pear one" "fig two" "cherry apple" "date fig" "pear end" >"$work/expected.txt"
cmp "$work/expected.txt" "$work/fruit.txt" || fail "fruit.txt on disk: $(od -c "$work/fruit.txt")"

echo "PASS"
