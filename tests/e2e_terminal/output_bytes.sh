#!/bin/sh
# The bytes qw sends to an 80x25 terminal, counted as the whole program's
# output: per character typed in the middle of a line and per page-down
# through a 10 MB file. tmux copies what the program writes into a file
# while the keys are sent; the targets are the fewest bytes other editors
# need. Exit 1 above a target, 77 when tmux is not installed.
set -eu
qw=$(realpath "$1")
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

socket="qw-bytes-$$"
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
t() { tmux -L "$socket" "$@"; }

# About 10 MB of varied text: 160,000 lines of words in a fixed random order.
awk 'BEGIN {
  split("the quick brown fox jumps over lazy dog editor screen buffer window line text file page", w)
  srand(7)
  for (i = 1; i <= 160000; i++) {
    line = sprintf("%06d", i)
    while (length(line) < 56) line = line " " w[int(rand() * 16) + 1]
    print line
  }
}' >"$work/big.txt"

t new-session -d -s editor -x 80 -y 25 "cd '$work' && '$qw' big.txt; sleep 60"

wait_for() {
  tries=0
  until t capture-pane -p -t editor | grep -q -- "$1"; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || { echo "FAIL: no \"$1\" on the screen"; t capture-pane -p -t editor; exit 1; }
    sleep 0.1
  done
}

# measure <name> <count> <target> <keys...>: sends the keys count times and
# reports the bytes written per repetition against the target.
over=0
measure() {
  name=$1 count=$2 limit=$3
  shift 3
  : >"$work/out"
  t pipe-pane -o -t editor "cat >>'$work/out'"
  i=0
  while [ "$i" -lt "$count" ]; do
    t send-keys -t editor "$@"
    sleep 0.2
    i=$((i + 1))
  done
  sleep 0.5
  t pipe-pane -t editor
  bytes=$(wc -c <"$work/out")
  per=$((bytes / count))
  echo "$name: $bytes bytes for $count, $per each (target $limit)"
  [ "$per" -le "$limit" ] || over=1
}

wait_for "^000001 "
t send-keys -t editor C-n C-n C-f C-f C-f C-f C-f C-f C-f C-f C-f C-f
sleep 0.3
measure "typed character" 20 26 x
measure "page down" 10 1100 C-v
[ "$over" -eq 0 ] || { echo "ABOVE TARGET"; exit 1; }
echo "WITHIN TARGET"
