#!/bin/sh
# Both programs in a real terminal: tmux runs each in a pane of the size it
# is made for, keys are sent as a user types them, and the pane's text is
# read back. Exit 77 (skipped) when tmux is not installed.
set -eu
qw=$(realpath "$1")
qw_os2=$(realpath "$2")
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

runs=0
socket="qw-e2e-$$-0"
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $1"
  tmux -L "$socket" capture-pane -p -t editor 2>/dev/null || true
  exit 1
}

# start <rows> <cols> <program> [args...]: the program in a pane of a fresh
# tmux server; the shell reports its exit status after it.
start() {
  rows=$1 cols=$2
  shift 2
  tmux -L "$socket" kill-server 2>/dev/null || true
  runs=$((runs + 1))
  socket="qw-e2e-$$-$runs"
  tmux -L "$socket" new-session -d -s editor -x "$cols" -y "$rows" \
    "cd '$work' && $*; echo \"EXIT=\$?\"; sleep 60"
}

screen() { tmux -L "$socket" capture-pane -p -t editor; }
row() { screen | sed -n "$1p"; }
keys() { tmux -L "$socket" send-keys -t editor "$@"; }
text() { tmux -L "$socket" send-keys -t editor -l "$1"; }

wait_for() {
  tries=0
  until screen | grep -q -- "$1"; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || fail "no \"$1\" on the screen"
    sleep 0.1
  done
}

gone() { ! screen | grep -q -- "$1" || fail "\"$1\" is still on the screen"; }

# qw in 80x25: "main" and its mode line, typed text, quitting with ^X^C.
start 25 80 "$qw"
wait_for "== main =="
row 24 | grep -q "^==== Quenwick 3.11 () == main ==*$" || fail "qw mode line on row 24"
[ "$(row 24 | wc -L)" -eq 80 ] || fail "qw mode line is not 80 columns"
text "typed into main"
wait_for "typed into main"
row 24 | grep -q "^=\*==" || fail "changed buffer not marked"
keys C-x C-c
wait_for "Modified buffers exist. Leave anyway \[y/n\]?"
text "y"
wait_for "EXIT=0"

# qw paging through a file, then quitting with ^X^C.
seq -f "line %g" 1 200 >"$work/lines.txt"
start 25 80 "$qw" lines.txt
wait_for "line 1$"
keys C-v
wait_for "line 40$"
gone "line 1$"
keys C-x C-c
wait_for "EXIT=0"

# qw-os2 in 120x40 fills the terminal: mode line on row 39, message line 40.
start 40 120 "$qw_os2"
wait_for "== main =="
row 39 | grep -q "^==== Quenwick 3.11 () == main ==*$" || fail "qw-os2 mode line on row 39"
[ "$(row 39 | wc -L)" -eq 120 ] || fail "qw-os2 mode line is not 120 columns"
text "os2 text"
wait_for "os2 text"
keys Escape
sleep 0.2
text "7"
keys C-x C-c
wait_for "EXIT=7"

echo "PASS"
