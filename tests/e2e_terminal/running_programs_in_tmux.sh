#!/bin/sh
# Both programs run other programs in a real terminal: shell-command writes a
# file with the terminal in the user's modes and waits for a key on the
# child's screen; the editor's raw modes come back after it; pipe-command
# twice replaces the "command" buffer; filter-buffer sorts a file's buffer,
# which keeps its name and is marked changed; i-shell runs an interactive
# shell that reads a typed line, and after "exit" the screen is exactly as
# before; Ctrl-C ends a child and leaves the editor; a continue signal while
# a child runs leaves its output in sight. Temporary files go to a
# TMP holding a blank and are all removed.
# Exit 77 without tmux.
set -eu
qw=$(realpath "$1")
qw_os2=$(realpath "$2")
. "$(dirname "$0")/tmux_session.sh"

pane() { tmux -L "$socket" display-message -p -t editor "#{$1}"; }
shows_text() { screen | grep -q -F -- "$1"; }
wait_text() { want=$1; poll "no \"$1\" on the screen" 'shows_text "$want"'; }
on_alternate_screen() { [ "$(pane alternate_on)" = "$1" ]; }
modes_of_pane() { stty -a -F "$(pane pane_tty)"; }
# has_modes <stty -a output> <mode>...: each mode word is in it as given.
has_modes() {
  listing=$1
  shift
  for mode in "$@"; do
    printf '%s\n' "$listing" | tr ' ' '\n' | grep -q -x -- "$mode" || return 1
  done
}

# run_programs <program> <the text after a shell-command>
run_programs() {
  temp="$work/tmp dir"
  rm -rf "$temp" "$work/made.txt" "$work/modes.txt"
  mkdir "$temp"
  printf 'pear\napple\nfig\n' >"$work/fruit.txt"
  open_session 25 80 "SHELL=/bin/sh PS1='child\$ ' TMP='$temp' '$1' fruit.txt"
  wait_for "== fruit.txt =="

  # The editor continued while the child runs (stopped with it by Ctrl-Z,
  # then brought back by fg): the child's output stays in sight afterwards.
  rm -f "$work/go"
  keys C-x '!'
  wait_message "!"
  text 'while [ ! -e go ]; do sleep 0.1; done; echo continued'
  keys Enter
  poll "the child did not get the terminal" 'on_alternate_screen 0'
  kill -CONT "$(pgrep -P "$(pane pane_pid)")"
  touch "$work/go"
  wait_text "$2"
  # A character the PC keyboard has no key for rings the bell and ends no
  # wait: once it rang, the editor has looked at its signals.
  [ "$(pane window_bell_flag)" = 0 ] || fail "the bell rang before the check"
  keys -H e2 9c 93
  poll "no bell for a refused character" '[ "$(pane window_bell_flag)" = 1 ]'
  on_alternate_screen 0 || fail "a continue signal took the child's output out of sight"
  shows_text continued || fail "the child's output is not in sight"
  keys x
  wait_for "== fruit.txt =="

  keys C-x '!'
  wait_message "!"
  text "echo made >made.txt; stty -a >modes.txt"
  keys Enter
  wait_text "$2"
  poll "$1 is on its own screen while it waits" 'on_alternate_screen 0'
  [ "$(cat "$work/made.txt")" = made ] || fail "shell-command did not write made.txt"
  has_modes "$(cat "$work/modes.txt")" icanon echo isig icrnl opost ||
    fail "the child did not have the terminal in cooked mode: $(cat "$work/modes.txt")"
  [ "$(pane cursor_flag)" = 1 ] || fail "the cursor is hidden while the child's screen shows"
  keys x
  wait_for "== fruit.txt =="
  poll "$1 did not take its screen back" 'on_alternate_screen 1'
  has_modes "$(modes_of_pane)" -icanon -echo -isig -opost ||
    fail "the editor's raw modes did not come back: $(modes_of_pane)"

  # Ctrl-C ends the child, not the editor.
  keys C-x '!'
  wait_message "!"
  text "sleep 30 && echo late >late.txt"
  keys Enter
  poll "the child did not get the terminal" 'on_alternate_screen 0'
  keys C-c
  wait_text "$2"
  [ ! -e "$work/late.txt" ] || fail "Ctrl-C did not end the child"
  keys x
  wait_for "== fruit.txt =="

  keys C-x '@'
  wait_message "@"
  text "echo first"
  keys Enter
  wait_for "== command =="
  wait_row 1 "first"
  keys C-x '@'
  wait_message "@"
  text "echo second"
  keys Enter
  wait_row 1 "second"
  lacks_first() { ! screen | grep -q "^first"; }
  poll "the first pipe's output is still shown" lacks_first

  keys C-x o
  keys C-x '#'
  wait_message "#"
  text "sort"
  keys Enter
  wait_row 13 "apple"
  wait_row 14 "fig"
  wait_row 15 "pear"
  row 24 | grep -q "^=\*== .* fruit.txt == File: fruit.txt =" || fail "the filtered buffer lost its name or is unchanged"
  [ -z "$(ls -A "$temp")" ] || fail "temporary files were left: $(ls -A "$temp")"

  before=$(tmux -L "$socket" capture-pane -p -e -t editor)
  cursor_before=$(cursor)
  keys C-x c
  wait_text 'child$'
  text 'read x; echo "got:$x"'
  keys Enter
  text "typed line"
  keys Enter
  wait_text "got:typed line"
  text "exit"
  keys Enter
  poll "$1 did not take its screen back after i-shell" 'on_alternate_screen 1'
  same_screen() {
    [ "$(tmux -L "$socket" capture-pane -p -e -t editor)" = "$before" ] && [ "$(cursor)" = "$cursor_before" ]
  }
  poll "the screen after i-shell is not the one before it" same_screen

  keys C-x C-c
  wait_for "Modified buffers exist"
  text "y"
  wait_for "^EXIT=0"
  [ "$(cat "$work/fruit.txt")" = "$(printf 'pear\napple\nfig')" ] || fail "fruit.txt was written"
  close_session
}

run_programs "$qw" "--- Press any key to Continue ---"
run_programs "$qw_os2" "[End]"
echo "running_programs_in_tmux: passed"
