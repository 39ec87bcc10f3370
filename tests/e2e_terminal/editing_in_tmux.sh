#!/bin/sh
# A person edits a small C file with qw in an 80x25 tmux pane: C mode
# indents and re-indents braces, M-Q fills a paragraph, regions are killed,
# copied and yanked, and the saved file is compared byte for byte. Every
# step waits for its result on the screen. Exit 77 (skipped) without tmux.
set -eu
qw=$(realpath "$1")
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

socket="qw-editing-$$"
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
cursor() { tmux -L "$socket" display-message -p -t editor '#{cursor_x},#{cursor_y}'; }
keys() { tmux -L "$socket" send-keys -t editor "$@"; }
# tmux reads a trailing ";" as a command separator, so it is escaped.
text() { tmux -L "$socket" send-keys -t editor -l "$(printf '%s' "$1" | sed 's/;$/\\;/')"; }

# poll <description> <shell condition>: up to 10 s for the condition.
poll() {
  tries=0
  until eval "$2"; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || fail "$1 (cursor at $(cursor))"
    sleep 0.1
  done
}
wait_for() { want=$1; poll "no \"$1\" on the screen" 'screen | grep -q -- "$want"'; }
wait_row() { at=$1 want=$2; poll "row $1 is not \"$2\"" '[ "$(row "$at")" = "$want" ]'; }
wait_cursor() { want=$1; poll "cursor not at $1" '[ "$(cursor)" = "$want" ]'; }

# meta <key>: ESC, then the key. The host console reads ESC with a key right
# behind it as an Alt key, so the key is sent only once ESC has been taken
# alone: a key read clears a message left on the message line, so
# buffer-position leaves one first and its clearing shows that ESC arrived.
meta() {
  keys C-x =
  poll "no buffer-position message" 'row 25 | grep -q "^Line "'
  keys Escape
  wait_row 25 ""
  keys "$1"
}

printf '/* notes */\n\none two three four five six seven eight nine ten\n\n' >"$work/prog.c"
tmux -L "$socket" new-session -d -s editor -x 80 -y 25 \
  "cd '$work' && '$qw' prog.c; echo \"EXIT=\$?\"; sleep 60"
socket_path=$(tmux -L "$socket" display-message -p '#{socket_path}')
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

printf '%s\r\n' "nine ten" "one two three four" "five six seven eight" "nine ten" "" \
  "int main(void)" "{" "	if (x) {" "		y();" "	}" "	return 0;" "}" \
  "/* notes */" "" "" >"$work/expected.c"
cmp "$work/expected.c" "$work/prog.c" || fail "prog.c on disk: $(od -c "$work/prog.c")"

echo "PASS"
