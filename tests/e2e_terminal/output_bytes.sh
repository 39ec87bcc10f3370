#!/bin/sh
# The bytes each program sends to an 80x25 terminal, counted as the whole
# program's output while tmux copies it into a file: 20 characters typed in
# the middle of a line, and 20 page-downs through a file whose lines are of
# many lengths (so rows often get shorter than the ones they replace).
# Targets: at most 6 bytes per typed character, and per page-down at most
# the new text of each text row plus 8 bytes for the row (its move, colour
# and erase), the text measured on the screen after each page.
# usage: output_bytes.sh QW QW_OS2 [vim]; with vim (run by hand) its figures
# on the same file are printed for comparison. Exit 1 above a target, 77
# without tmux.
set -eu
qw=$(realpath "$1")
qw_os2=$(realpath "$2")
vim=${3:-}
. "$(dirname "$0")/tmux_session.sh"

TYPED_TARGET=6
ROW_ALLOWANCE=8
PAGES=20

# Lines of 8 to 76 characters, each starting with its number; the third,
# where the characters are typed, has room for them.
awk 'BEGIN {
  split("the quick brown fox jumps over lazy dog editor screen buffer window line text file page", w)
  srand(7)
  for (i = 1; i <= 2000; i++) {
    line = sprintf("%06d", i)
    want = i == 3 ? 40 : 8 + int(rand() * 69)
    while (length(line) < want) line = line " " w[int(rand() * 16) + 1]
    print substr(line, 1, want)
  }
}' >"$work/lines.txt"

# Output is copied while capturing; stop_capture waits until the copy has
# ended, so the file holds every byte.
start_capture() {
  rm -f "$work/out" "$work/out.done"
  : >"$work/out"
  tmux -L "$socket" pipe-pane -o -t editor "cat >>'$work/out'; touch '$work/out.done'"
}
stop_capture() {
  tmux -L "$socket" pipe-pane -t editor
  poll "the output copy did not end" '[ -f "$work/out.done" ]'
  bytes=$(wc -c <"$work/out")
}

# The text rows' new text plus the allowance per row, for the screen shown.
page_allowance() {
  screen | awk -v rows=23 -v extra="$ROW_ALLOWANCE" 'NR <= rows { n += length($0) + extra } END { print n }'
}

# measure <name> <command> <insert key> <leave insert key> <page key>
measure() {
  name=$1
  open_session 25 80 "$2 lines.txt"
  wait_for "^000001"
  keys Down Down Right Right Right Right Right Right Right Right Right Right
  [ -z "$3" ] || keys "$3"
  wait_cursor "10,2"
  start_capture
  i=0
  while [ "$i" -lt 20 ]; do
    text "x"
    i=$((i + 1))
    wait_cursor "$((10 + i)),2"
  done
  stop_capture
  typed=$((bytes / 20))
  if [ -n "$4" ]; then
    keys "$4"
    poll "insert mode did not end" '! message | grep -q INSERT'
  fi
  allowance=0
  start_capture
  i=0
  while [ "$i" -lt "$PAGES" ]; do
    top=$(row 1) bottom=$(row 23)
    keys "$5"
    poll "page-down $i did not move the text" '[ "$(row 1)" != "$top" ] && [ "$(row 23)" != "$bottom" ]'
    allowance=$((allowance + $(page_allowance)))
    i=$((i + 1))
  done
  stop_capture
  echo "$name: typed character $typed bytes (target $TYPED_TARGET), $PAGES page-downs $bytes bytes (target $allowance)"
  tmux -L "$socket" kill-session -t editor
  [ "$name" = vim ] || { [ "$typed" -le "$TYPED_TARGET" ] && [ "$bytes" -le "$allowance" ]; } || above=1
}

above=0
measure qw "'$qw'" "" "" C-v
measure qw-os2 "'$qw_os2'" "" "" C-v
[ -z "$vim" ] || measure vim "'$vim' -u NONE -N" i Escape C-f
[ "$above" -eq 0 ] || { echo "ABOVE TARGET"; exit 1; }
echo "WITHIN TARGET"
