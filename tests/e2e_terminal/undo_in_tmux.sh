#!/bin/sh
# Undo and redo as a person uses them, in both programs: type a word, kill a
# line, yank it back elsewhere, then ^_ three times brings the file's text
# back and the mode line's "*" goes; M-_ brings the typing back, and a paste
# goes back in one step. Every step waits for its result on the screen.
# Exit 77 (skipped) without tmux.
set -eu
qw=$(realpath "$1")
qw_os2=$(realpath "$2")
. "$(dirname "$0")/tmux_session.sh"

# mode_line_changed <row> yes|no: whether the mode line shows the "*".
mode_line_changed() {
  at=$1
  case $2 in
    yes) poll "mode line without \"*\"" 'row "$at" | grep -q "^=\*== Quenwick"' ;;
    no) poll "mode line with \"*\"" 'row "$at" | grep -q "^==== Quenwick"' ;;
  esac
}

# undo_session <program> <rows> <cols>
undo_session() {
  printf 'first line\r\nsecond line\r\nthird line\r\n' >"$work/notes.txt"
  open_session "$2" "$3" "'$1' notes.txt"
  mode=$(($2 - 1))
  wait_row 1 "first line"
  mode_line_changed "$mode" no

  text "hello "
  wait_row 1 "hello first line"
  mode_line_changed "$mode" yes
  # ^U 1 ^K: the whole second line with its line end, one command.
  keys C-n C-a C-u
  text "1"
  keys C-k
  wait_row 2 "third line"
  keys C-n C-y
  wait_row 3 "second line"

  keys C-_
  wait_message "[Undo]"
  wait_row 3 ""
  keys C-_
  wait_row 2 "second line"
  wait_row 3 "third line"
  keys C-_
  wait_row 1 "first line"
  mode_line_changed "$mode" no
  keys C-_
  wait_message "[Nothing to undo]"

  meta _
  wait_message "[Redo]"
  wait_row 1 "hello first line"
  mode_line_changed "$mode" yes

  # A paste of many words and a line end goes back in one step.
  printf 'pasted words, more than twenty bytes\n' | tmux -L "$socket" load-buffer -
  tmux -L "$socket" paste-buffer -p -r -t editor
  wait_row 1 "pasted words, more than twenty bytes"
  wait_row 2 "hello first line"
  keys C-_
  wait_row 1 "hello first line"
  wait_row 2 "second line"

  keys C-x C-c
  wait_for "Leave anyway"
  text "y"
  wait_for "EXIT=0"
  [ "$(cat "$work/notes.txt")" = "$(printf 'first line\r\nsecond line\r\nthird line\r')" ] ||
    fail "notes.txt changed on disk"
  # A server of its own for the next program: a new session asked of a
  # server that is still shutting down can find it gone.
  tmux -L "$socket" kill-server
  rm -f "$socket_path"
}

undo_session "$qw" 25 80
undo_session "$qw_os2" 30 100
echo "PASS"
