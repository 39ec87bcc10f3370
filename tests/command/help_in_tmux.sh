#!/bin/sh
# Start-up and help in a real terminal, for both programs: a qw.rc in HOME
# binds a key and sets a variable as the program starts, M-? shows the help
# file that lies beside the program in VIEW mode in a window of its own,
# and M-A lists the commands whose names hold "word". Exit 77 (skipped)
# without tmux.
set -eu
qw=$(realpath "$1")
qw_os2=$(realpath "$2")
. "$(dirname "$0")/../e2e_terminal/tmux_session.sh"

mkdir "$work/home"
printf '; my settings\nset $fillcol 33\nbind-to-key buffer-position ^XQ\n' >"$work/home/qw.rc"
chmod 644 "$work/home/qw.rc"

# in_program <rows> <cols> <program>: the whole visit in one program.
in_program() {
  rows=$1 mode_row=$(($1 - 1))
  open_session "$1" "$2" "HOME='$work/home' '$3'"
  wait_for "== main =="

  # What qw.rc did: ^XQ tells the position, $fillcol is 33.
  keys C-x q
  poll "^XQ is not buffer-position" 'message | grep -q "^Line 1/1 "'
  keys C-x g
  wait_message "Variable to display:"
  text '$fillcol'
  keys Enter
  wait_message '$fillcol = 33'

  # M-?: the help file in VIEW mode above, "main" still below.
  meta '?'
  wait_row 1 "                            Quenwick help"
  poll "no VIEW mode line for qw.hlp" 'screen | grep -q "(VIEW) == qw.hlp == File: /"'
  poll "main is no longer shown below" 'row "$mode_row" | grep -q "Quenwick 3.11 ().* main"'
  keys C-v
  poll "the help did not page" '! row 1 | grep -q "Quenwick help"'
  text "x"
  wait_message "[Key illegal in VIEW mode]"

  # M-A word: the word commands with their keys, as a pop-up listing.
  meta a
  wait_message "Apropos string:"
  text "word"
  keys Enter
  wait_for "case-word-capitalize     M-C"
  wait_for "delete-previous-word     M-^H"
  wait_for "^                         M-^?$"
  wait_for "next-word                M-F"
  wait_for "wrap-word"
  screen | grep -q "next-line" && fail "apropos word lists next-line"
  keys Space
  poll "the listing stayed" '! screen | grep -q "case-word-capitalize"'
  wait_for "HOW KEYS ARE WRITTEN"

  keys C-x C-c
  poll "$3 did not exit" 'screen | grep -q "EXIT=0"'
  close_session
}

in_program 25 80 "$qw"
in_program 30 100 "$qw_os2"
echo "PASS"
