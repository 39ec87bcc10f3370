#!/bin/sh
# A person searches a file with qw-os2 in a 100x30 tmux pane: ^S and ^R,
# M-R and M-^R with answers, ^XS and ^XR incremental search, then saves;
# the file is compared byte for byte. Every step waits for its result on
# the screen. Exit 77 (skipped) without tmux.
set -eu
qw_os2=$(realpath "$1")
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

socket="qw-search-$$"
work=$(mktemp -d)
socket_path=
# The server leaves its socket file behind, so it goes too.
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work" $socket_path' EXIT

fail() {
  echo "FAIL: $1"
  tmux -L "$socket" capture-pane -p -t editor 2>/dev/null || true
  exit 1
}

screen() { tmux -L "$socket" capture-pane -p -t editor; }
row() { screen | sed -n "$1p"; }
message() { row 30; }
cursor() { tmux -L "$socket" display-message -p -t editor '#{cursor_x},#{cursor_y}'; }
keys() { tmux -L "$socket" send-keys -t editor "$@"; }
text() { tmux -L "$socket" send-keys -t editor -l "$1"; }

# poll <description> <shell condition>: up to 10 s for the condition.
poll() {
  tries=0
  until eval "$2"; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || fail "$1 (cursor at $(cursor))"
    sleep 0.1
  done
}
wait_row() { at=$1 want=$2; poll "row $1 is not \"$2\"" '[ "$(row "$at")" = "$want" ]'; }
wait_message() { want=$1; poll "message line is not \"$1\"" '[ "$(message)" = "$want" ]'; }
wait_cursor() { want=$1; poll "cursor not at $1" '[ "$(cursor)" = "$want" ]'; }

# meta <key>: ESC, then the key. The host console reads ESC with a key right
# behind it as an Alt key, so the key is sent only once ESC has been taken
# alone: a key read clears a message left on the message line, so
# buffer-position leaves one first and its clearing shows that ESC arrived.
# ESC also ends every reply below; each such step waits for what follows
# the reply before another key is sent, for the same reason.
meta() {
  keys C-x =
  poll "no buffer-position message" 'message | grep -q "^Line "'
  keys Escape
  wait_message ""
  keys "$1"
}

printf 'apple one\nbanana two\ncherry apple\ndate banana\napple end\n' >"$work/fruit.txt"
tmux -L "$socket" new-session -d -s editor -x 100 -y 30 \
  "cd '$work' && '$qw_os2' fruit.txt; echo \"EXIT=\$?\"; sleep 60"
socket_path=$(tmux -L "$socket" display-message -p '#{socket_path}')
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

printf '%s\r\n' "pear one" "fig two" "cherry apple" "date fig" "pear end" >"$work/expected.txt"
cmp "$work/expected.txt" "$work/fruit.txt" || fail "fruit.txt on disk: $(od -c "$work/fruit.txt")"

echo "PASS"
