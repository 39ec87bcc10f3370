#!/bin/sh
# A person jumps from a call to its definition and back in a small C
# program tagged by the installed ctags: qw in 80x25 with the default
# extended format in a source directory below the one it starts in, qw-os2
# in 100x30 with --format=1 in its own directory. The tag commands are
# bound to ^XT and ^XU with bind-to-key first. Exit 77 (skipped) without
# tmux or ctags.
set -eu
qw=$(realpath "$1")
qw_os2=$(realpath "$2")
command -v ctags >/dev/null 2>&1 || { echo "ctags is not installed: skipped"; exit 77; }
. "$(dirname "$0")/../e2e_terminal/tmux_session.sh"

program() {
  mkdir -p "$1"
  printf '#include "util.h"\n\nint main(void)\n{\n  return helper(2);\n}\n' >"$1/main.c"
  printf '/* helpers */\nint helper(int x)\n{\n  return x + 1;\n}\n' >"$1/util.c"
  (cd "$1" && shift && ctags "$@" main.c util.c)
}

# bind <command> <key>: M-K, the command's name, then the key (after ^X).
bind() {
  meta k
  wait_message ": bind-to-key"
  text "$1"
  keys Enter
  wait_message ": bind-to-key $1"
  keys C-x "$2"
  wait_message ": bind-to-key $1 ^X$(echo "$2" | tr a-z A-Z)"
}

# jump_and_back <file shown in the mode line> <row of the mode line>:
# from inside "helper" of the call in main.c to its definition in util.c
# and back to the same place.
jump_and_back() {
  prefix=$1 mode_row=$2
  bind tag-word t
  bind back-from-tag-word u
  keys C-s
  wait_message "Search []<META>:"
  text "helper"
  keys Escape
  wait_cursor "15,4"
  keys C-b
  wait_cursor "14,4"
  keys C-x t
  poll "no jump to util.c" 'row "$mode_row" | grep -q "== util.c == File: ${prefix}util.c ="'
  wait_row 2 "int helper(int x)"
  wait_cursor "4,1"
  keys C-x u
  poll "not back in main.c" 'row "$mode_row" | grep -q "== main.c == File: ${prefix}main.c ="'
  wait_row 5 "  return helper(2);"
  wait_cursor "14,4"
}

program "$work/src"
grep -q ';"	f' "$work/src/tags" || fail "ctags wrote no extended format: $(cat "$work/src/tags")"
open_session 25 80 "'$qw' src/main.c"
wait_row 3 "int main(void)"
jump_and_back "src/" 24
keys C-x C-c
poll "qw did not exit" 'screen | grep -q "EXIT=0"'
close_session
socket="$socket-os2"

program "$work/os2" --format=1
grep -q ';"' "$work/os2/tags" && fail "ctags --format=1 wrote the extended format"
open_session 30 100 "cd os2 && '$qw_os2' main.c"
wait_row 3 "int main(void)"
jump_and_back "" 29
keys C-x C-c
poll "qw-os2 did not exit" 'screen | grep -q "EXIT=0"'

echo "PASS"
