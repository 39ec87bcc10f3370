#!/bin/sh
# Keys as a terminal sends them when they arrive together, in both
# programs: ESC > in one write goes to the end of the text and ESC < to its
# start; Alt+x (ESC x in one write) opens the command-name prompt and
# describe-key names execute-named-command for Alt+X; a bracketed paste holding ^X^W and ^X^C y is text (the saved file
# is compared byte for byte); ^S dog then ESC ^X ^C in one write ends the
# search and quits.
# Exit 77 (skipped) without tmux.
set -eu
qw=$(realpath "$1")
qw_os2=$(realpath "$2")
. "$(dirname "$0")/tmux_session.sh"

# together <hex bytes...>: one send, as a busy editor finds them waiting.
together() { tmux -L "$socket" send-keys -t editor -H "$@"; }

# run_keys <program> <rows> <cols>
run_keys() {
  printf 'one\r\ntwo\r\nthree\r\n' >"$work/keys.txt"
  open_session "$2" "$3" "'$1' keys.txt"
  wait_row 1 "one"
  together 1b 3e  # ESC >
  wait_cursor "0,3"
  together 1b 3c  # ESC <
  wait_cursor "0,0"

  together 1b 78  # Alt+x
  wait_message ":"
  text "end-of-file"
  keys Enter
  wait_cursor "0,3"
  keys C-x ?
  together 1b 58  # Alt+X
  wait_message ": describe-key A-X execute-named-command"
  together 1b 3c
  wait_cursor "0,0"

  # The paste ends with the cursor after its text on the second line (the
  # control characters show as ^X, ^W and ^C).
  printf 'a\030\027b\n\030\003y' | tmux -L "$socket" load-buffer -
  tmux -L "$socket" paste-buffer -p -r -t editor
  wait_cursor "5,1"
  [ -z "$(message)" ] || fail "a prompt came up during the paste: $(message)"
  keys C-x C-s
  wait_message "[Wrote 4 lines]"
  printf 'a\030\027b\r\n\030\003yone\r\ntwo\r\nthree\r\n' >"$work/expected"
  cmp -s "$work/keys.txt" "$work/expected" || fail "keys.txt after the paste: $(od -c "$work/keys.txt")"

  keys C-s
  wait_message "Search []<META>:"
  text "dog"
  wait_message "Search []<META>: dog"
  together 1b 18 03  # ESC ^X ^C
  poll "$1 did not end the search and quit" 'screen | grep -q "^EXIT=0$"'
  close_session
}

run_keys "$qw" 25 80
run_keys "$qw_os2" 30 100
echo "terminal_keys_in_tmux: passed"
