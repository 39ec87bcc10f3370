#!/bin/sh
# The macro language in a real terminal, in both programs: a command file
# defines a procedure whose !while loop fills the buffer (qw runs it at
# start with "@fill", qw-os2 with execute-file, M-^S); M-X completes a
# command name and runs it; a key bound with macro-to-key (^X^K) runs the
# stored procedure again. Exit 77 (skipped) without tmux.
set -eu
qw=$(realpath "$1")
qw_os2=$(realpath "$2")
. "$(dirname "$0")/tmux_session.sh"

cat >"$work/fill.cmd" <<'MACRO'
; Five numbered lines at the end of the buffer.
store-procedure fill
  end-of-file
  set %i 0
  !while &les %i 5
    set %i &add %i 1
    insert-string &cat "line " %i
    newline
  !endwhile
!endm
fill
MACRO

# check_rows <first> <last>: rows first..last read "line 1" to "line 5".
check_rows() {
  n=1
  for r in $(seq "$1" "$2"); do
    wait_row "$r" "line $n"
    n=$((n + 1))
  done
}

# (The pane's rows come back without their trailing blanks.)
# session <rows> <cols> <command> <how the file runs: start|typed>
# Each session has a server of its own: one just told to stop may still be
# going when the next would start on its socket.
session() {
  socket="qw-macro-$$-$2"
  open_session "$1" "$2" "$3"
  if [ "$4" = typed ]; then
    wait_for "^===="
    meta C-s
    wait_message "File to execute:"
    text "fill"
    keys Enter
  fi
  check_rows 1 5

  # M-X: "end-of-l" and a space complete to end-of-line, which runs at once.
  meta "<"
  wait_cursor "0,0"
  meta x
  wait_message ":"
  text "end-of-l"
  keys Space
  wait_message ": end-of-line"
  wait_cursor "6,0"

  # ^X^K binds F5 to the procedure; F5 runs it and fills five more lines
  # after the empty line the first run ended on.
  keys C-x C-k
  wait_message ": macro-to-key"
  text "fill"
  keys Enter
  wait_message ": macro-to-key fill"
  keys F5
  wait_message ": macro-to-key fill FN5"
  keys F5
  check_rows 7 11
  wait_cursor "0,11"

  keys C-x C-c
  wait_message "Modified buffers exist. Leave anyway [y/n]?"
  text "y"
  poll "the editor did not exit" 'screen | grep -q "EXIT=0"'
  close_session
}

session 25 80 "'$qw' @fill" start
session 30 100 "'$qw_os2'" typed
echo "macro_in_tmux: passed"
