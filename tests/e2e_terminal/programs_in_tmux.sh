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
socket_path=

# The server leaves its socket file behind, so that goes too.
stop_server() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  [ -z "$socket_path" ] || rm -f "$socket_path"
  socket_path=
}
trap 'stop_server; rm -rf "$work"' EXIT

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
  stop_server
  runs=$((runs + 1))
  socket="qw-e2e-$$-$runs"
  tmux -L "$socket" new-session -d -s editor -x "$cols" -y "$rows" \
    "cd '$work' && $*; echo \"EXIT=\$?\"; sleep 600"
  socket_path=$(tmux -L "$socket" display-message -p '#{socket_path}')
}

screen() { tmux -L "$socket" capture-pane -p -t editor; }
row() { screen | sed -n "$1p"; }
keys() { tmux -L "$socket" send-keys -t editor "$@"; }
text() { tmux -L "$socket" send-keys -t editor -l "$1"; }

# until_true <what> <command...>: polls the command until it succeeds, for
# up to 60 s, as a loaded machine (sanitizer builds, ctest -j) can be slow.
until_true() {
  what=$1
  shift
  tries=0
  until "$@"; do
    tries=$((tries + 1))
    [ "$tries" -lt 600 ] || fail "$what"
    sleep 0.1
  done
}

shows() { screen | grep -q -- "$1"; }
lacks() { ! shows "$1"; }
row_is() { row "$1" | grep -q -- "$2"; }
row_width_is() { [ "$(row "$1" | wc -L)" -eq "$2" ]; }

wait_for() { until_true "no \"$1\" on the screen" shows "$1"; }
gone() { until_true "\"$1\" is still on the screen" lacks "$1"; }

# qw in 80x25: "main" and its mode line, typed text, quitting with ^X^C.
start 25 80 "$qw"
wait_for "== main =="
until_true "qw mode line on row 24" row_is 24 "^==== Quenwick 3.11 () == main ==*$"
until_true "qw mode line is not 80 columns" row_width_is 24 80
text "typed into main"
wait_for "typed into main"
until_true "changed buffer not marked" row_is 24 "^=\*=="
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
until_true "qw-os2 mode line on row 39" row_is 39 "^==== Quenwick 3.11 () == main ==*$"
until_true "qw-os2 mode line is not 120 columns" row_width_is 39 120
text "os2 text"
wait_for "os2 text"
# ^U 7 rather than ESC 7: an ESC that arrives with the 7 is Alt-7.
keys C-u
wait_for "Arg: 4"
text "7"
wait_for "Arg: 7"
keys C-x C-c
wait_for "EXIT=7"

# Both programs at 80x24, the most common default: the mode line and an
# empty message line are in sight (qw cuts its screen from the PC's 25
# rows). When the terminal grows, qw grows back to its mode's 25 rows and
# qw-os2 takes the whole new size; qw runs without the mouse, waiting idle.
for program in "QW_NOMOUSE=1 $qw" "$qw_os2"; do
  start 24 80 "$program"
  wait_for "== main =="
  until_true "mode line not on row 23 at 80x24" row_is 23 "^==== Quenwick 3.11 () == main ==*$"
  until_true "message line not empty at 80x24" row_is 24 "^$"
  text "resized"
  wait_for "^resized"
  tmux -L "$socket" resize-window -t editor -x 100 -y 30
  case $program in
    *qw-os2) until_true "qw-os2 mode line not on row 29 at 100x30" row_is 29 "^=\*== Quenwick 3.11 () == main ==*$"
             until_true "qw-os2 mode line is not 100 columns" row_width_is 29 100 ;;
    *) until_true "qw mode line not on row 24 at 100x30" row_is 24 "^=\*== Quenwick 3.11 () == main ==*$"
       until_true "qw mode line is not 80 columns" row_width_is 24 80 ;;
  esac
  row_is 1 "^resized$" || fail "the text is gone after the resize"
  keys C-x C-c
  wait_for "Modified buffers exist"
  text "y"
  wait_for "EXIT=0"
done

echo "PASS"
