#!/bin/sh
# The mouse in a real terminal: qw in an 80x25 tmux pane asks for mouse
# reports, and reports sent as the terminal's bytes move the cursor, drag a
# mode line, copy a region that ^Y inserts and scroll with the wheel.
# qw-os2, and qw with QW_NOMOUSE=1, leave the mouse to the terminal. Every
# step waits for its result on the screen. Exit 77 (skipped) without tmux.
set -eu
qw=$(realpath "$1")
qw_os2=$(realpath "$2")
. "$(dirname "$0")/tmux_session.sh"

# mouse <code> <row> <col> [m]: an SGR report at the 0-based cell, sent as
# raw bytes; "m" makes it a release.
mouse() {
  report=$(printf '\033[<%d;%d;%d%s' "$1" "$(($3 + 1))" "$(($2 + 1))" "${4:-M}")
  tmux -L "$socket" send-keys -t editor -H $(printf '%s' "$report" | od -An -tx1)
}
mouse_flag() { tmux -L "$socket" display-message -p -t editor '#{mouse_any_flag}'; }
alternate() { tmux -L "$socket" display-message -p -t editor '#{alternate_on}'; }
leave() {
  keys C-x C-c
  if [ "${1:-}" = changed ]; then
    wait_for "Leave anyway"
    text "y"
  fi
  wait_for "EXIT=0"
}
# The next program in the same pane: a server started again on the socket
# just left could meet the old one still going down.
run_next() {
  tmux -L "$socket" respawn-pane -k -t editor "cd '$work' && $1; echo \"EXIT=\$?\"; sleep 60"
}

i=0
while [ $i -lt 40 ]; do echo "line $i"; i=$((i + 1)); done >"$work/lines.txt"
open_session 25 80 "'$qw' lines.txt"
wait_for "^line 22"
poll "qw asked for no mouse reports" '[ "$(mouse_flag)" = 1 ]'

# A click puts the cursor on the character under the pointer.
mouse 0 3 4
mouse 0 3 4 m
wait_cursor "4,3"

# The wheel: three lines down, the cursor still on the screen.
mouse 65 10 0
wait_row 1 "line 3"
mouse 64 10 0
wait_row 1 "line 0"

# Two windows; the top one's mode line (row 12) dragged up to row 9.
keys C-x 2
poll "no second mode line" 'row 12 | grep -q "Quenwick"'
mouse 0 11 30
mouse 32 9 30
mouse 0 8 30 m
poll "mode line not dragged to row 9" 'row 9 | grep -q "Quenwick"'
row 12 | grep -q "Quenwick" && fail "the mode line is still on row 12"

# A right drag over "ine 1" copies it; ^E ^Y inserts the copy.
mouse 2 1 1
mouse 34 1 4
mouse 2 1 6 m
wait_message "[region copied]"
keys C-e C-y
wait_row 2 "line 1ine 1"
leave changed

# qw-os2 has no mouse: the terminal keeps its selection and wheel.
run_next "'$qw_os2' lines.txt"
poll "qw-os2 did not take the terminal" '[ "$(alternate)" = 1 ]'
wait_for "^line 22"
[ "$(mouse_flag)" = 0 ] || fail "qw-os2 asked for mouse reports"
leave
run_next "QW_NOMOUSE=1 '$qw' lines.txt"
poll "qw did not take the terminal" '[ "$(alternate)" = 1 ]'
wait_for "^line 22"
[ "$(mouse_flag)" = 0 ] || fail "qw asked for mouse reports with QW_NOMOUSE=1"
leave
echo "PASS"
