#!/bin/sh
# The terminal goes away under the editor: qw gets SIGHUP and qw-os2 gets
# SIGTERM with changed text on the screen. Each leaves "<file>.save" with the
# changed text in the file's own format, the file itself untouched, and ends
# by the signal (the shell sees 128 + its number). Exit 77 without tmux.
set -eu
qw=$(realpath "$1")
qw_os2=$(realpath "$2")
. "$(dirname "$0")/tmux_session.sh"

# end_by_signal <program> <signal> <status>
end_by_signal() {
  rm -f "$work/note.txt.save"
  printf 'alpha\r\nbeta\r\n' >"$work/note.txt"
  open_session 25 80 "'$1' note.txt"
  wait_for "^alpha"
  text "new "
  wait_for "^new alpha"
  shell=$(tmux -L "$socket" display-message -p -t editor '#{pane_pid}')
  editor=$(pgrep -P "$shell")
  [ -n "$editor" ] || fail "no editor process under the pane's shell"
  kill "-$2" "$editor"
  status=$3
  poll "no EXIT=$3 from $1 after SIG$2" 'screen | grep -q "^EXIT=$status\$"'
  printf 'new alpha\r\nbeta\r\n' >"$work/expected"
  cmp -s "$work/note.txt.save" "$work/expected" || fail "note.txt.save after SIG$2 is not the changed text"
  [ "$(cat "$work/note.txt")" = "$(printf 'alpha\r\nbeta\r\n')" ] || fail "note.txt was changed"
  tmux -L "$socket" kill-server
}

end_by_signal "$qw" HUP 129
end_by_signal "$qw_os2" TERM 143
echo "hangup_in_tmux: passed"
