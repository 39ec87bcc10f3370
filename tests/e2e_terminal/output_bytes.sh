#!/bin/sh
# The bytes an editor sends to an 80x25 terminal, counted as the whole
# program's output: per character typed in the middle of a line and per
# page-down through a 10 MB file. tmux copies what the program writes into
# a file while the keys are sent. qw is measured against the targets; vim
# (when installed, as `vim -u NONE -N`) is measured on the same file in the
# same terminal for comparison, and its page-down figure is the page-down
# target (1,100 bytes without vim). Exit 1 above a target, 77 when tmux is not installed.
set -eu
qw=$(realpath "$1")
vim=${2:-/usr/bin/vim}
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

wait_for() {
  tries=0
  until t capture-pane -p -t editor | grep -q -- "$1"; do
    tries=$((tries + 1))
    [ "$tries" -lt 300 ] || { echo "FAIL: no \"$1\" on the screen"; t capture-pane -p -t editor; exit 1; }
    sleep 0.1
  done
}

# measure <count> <keys...>: sends the keys count times, waiting for the
# output to settle after each, and sets `per` to the bytes per repetition.
measure() {
  count=$1
  shift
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
  per=$(($(wc -c <"$work/out") / count))
}

# run <editor> <command> <keys to type mode> <keys to page mode> <page key>:
# opens big.txt, moves to line 3 column 11, measures 20 typed characters and
# 10 page-downs, and sets typed_<editor> and page_<editor>.
run() {
  name=$1 command=$2 type_mode=$3 page_mode=$4 page_key=$5
  t new-session -d -s editor -x 80 -y 25 "cd '$work' && $command big.txt; sleep 60"
  wait_for "^000001 "
  t send-keys -t editor Down Down Right Right Right Right Right Right Right Right Right Right
  [ -z "$type_mode" ] || t send-keys -t editor "$type_mode"
  sleep 0.3
  measure 20 x
  eval "typed_$name=\$per"
  [ -z "$page_mode" ] || t send-keys -t editor "$page_mode"
  sleep 0.3
  measure 10 "$page_key"
  eval "page_$name=\$per"
  t kill-session -t editor
}

run qw "'$qw'" "" "" C-v
if [ -x "$vim" ]; then
  run vim "'$vim' -u NONE -N" i Escape C-f
  echo "vim: typed character $typed_vim bytes, page down $page_vim bytes"
fi

typed_target=26
page_target=${page_vim:-1100}
echo "qw: typed character $typed_qw bytes (target $typed_target), page down $page_qw bytes (target $page_target)"
[ "$typed_qw" -le "$typed_target" ] && [ "$page_qw" -le "$page_target" ] || { echo "ABOVE TARGET"; exit 1; }
echo "WITHIN TARGET"
