#!/bin/sh
# Both programs on real files in a real terminal (tmux): open, edit, save
# with ^X^S, find a file through name completion; the files on disk must be
# what the text format says, under the names they had, each keeping its
# line ends. Exit 77 (skipped) without tmux.
set -eu
qw=$1
qw_os2=$2
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

socket="qw-files-$$-0"
runs=0
work=$(mktemp -d)
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $1"
  tmux -L "$socket" capture-pane -p -t editor 2>/dev/null || true
  ls -la "$work"
  exit 1
}

# Each program gets a server of its own: a new session on a server that is
# still shutting down would fail.
start() {
  rows=$1 cols=$2
  shift 2
  tmux -L "$socket" kill-server 2>/dev/null || true
  runs=$((runs + 1))
  socket="qw-files-$$-$runs"
  tmux -L "$socket" new-session -d -s editor -x "$cols" -y "$rows" \
    "cd '$work' && $*; echo \"EXIT=\$?\"; sleep 60"
}

screen() { tmux -L "$socket" capture-pane -p -t editor; }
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

same_bytes() { printf "$2" | cmp -s - "$work/$1" || fail "$1 holds $(od -c "$work/$1" | head -3)"; }
only_files() { [ "$(ls "$work" | tr '\n' ' ')" = "$1" ] || fail "files are $(ls "$work" | tr '\n' ' ')"; }

# A FIFO is refused at once (no wait for a writer), and editing goes on.
refuses_fifo() {
  mkfifo "$work/pipe"
  keys C-x C-f
  wait_for "Find file:"
  text "pipe"
  keys Enter
  wait_for "Not a regular file"
  rm "$work/pipe"
}

printf '# Title\nbody\n' >"$work/README.md"
printf 'all:\r\n' >"$work/Makefile"

# qw: an edit saved back into README.md, which keeps its bare line feeds.
start 25 80 "$qw" README.md
wait_for "body"
text "new "
keys C-x C-s
wait_for "\[Wrote 2 lines\]"
same_bytes README.md 'new # Title\nbody\n'
only_files "Makefile README.md "

# Completion lists names in lower case; the file found is Makefile, which
# keeps its CR LF.
keys C-x C-f
wait_for "Find file:"
text "mak"
keys Space
wait_for "all:"
text "x"
keys C-x C-s
wait_for "\[Wrote 1 line\]"
same_bytes Makefile 'xall:\r\n'
only_files "Makefile README.md "
refuses_fifo
keys C-x C-c
wait_for "EXIT=0"

# qw-os2: completion ignores case and takes the stored spelling.
start 30 100 "$qw_os2"
wait_for "== main =="
keys C-x C-f
wait_for "Find file:"
text "read"
keys Space
wait_for "== README.md =="
text "os2 "
keys C-x C-s
wait_for "\[Wrote 2 lines\]"
same_bytes README.md 'os2 new # Title\nbody\n'
only_files "Makefile README.md "
refuses_fifo
keys C-x C-c
wait_for "EXIT=0"

echo "PASS"
