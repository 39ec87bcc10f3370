# Sourced by the session scripts: one program in a pane of a tmux server on
# a private socket, and helpers that type into it and wait for the screen.
# Exits 77 (skipped) when tmux is not installed.
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

socket="qw-session-$$"
sessions=0
work=$(mktemp -d)
socket_path=
message_row=25
# The server leaves its socket file behind, so it goes too.
trap 'tmux -L "$socket" kill-server 2>/dev/null || true; rm -rf "$work" $socket_path' EXIT

fail() {
  echo "FAIL: $1"
  tmux -L "$socket" capture-pane -p -t editor 2>/dev/null || true
  exit 1
}

# open_session <rows> <cols> <command>: the command runs in $work; the shell
# reports its exit status after it.
open_session() {
  message_row=$1
  # A server of its own for each session: a new session on the socket of a
  # server that is still shutting down fails with "server exited unexpectedly".
  sessions=$((sessions + 1))
  socket="qw-session-$$-$sessions"
  tmux -L "$socket" new-session -d -s editor -x "$2" -y "$1" \
    "cd '$work' && $3; echo \"EXIT=\$?\"; sleep 60"
  socket_path=$(tmux -L "$socket" display-message -p '#{socket_path}')
}

# close_session: the session's server goes, and its socket file with it; a
# new session asked of a server that is still shutting down can find it
# gone, so each program gets a server of its own.
close_session() {
  tmux -L "$socket" kill-server
  rm -f "$socket_path"
}

screen() { tmux -L "$socket" capture-pane -p -t editor; }
row() { screen | sed -n "$1p"; }
message() { row "$message_row"; }
cursor() { tmux -L "$socket" display-message -p -t editor '#{cursor_x},#{cursor_y}'; }
keys() { tmux -L "$socket" send-keys -t editor "$@"; }
# tmux reads a trailing ";" as a command separator, so it is escaped.
text() { tmux -L "$socket" send-keys -t editor -l "$(printf '%s' "$1" | sed 's/;$/\\;/')"; }

# poll <description> <shell condition>: up to 10 s for the condition.
poll() {
  tries=0
  until eval "$2"; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || fail "$1 (cursor at $(cursor))"
    sleep 0.1
  done
}
wait_for() { want=$1; poll "no \"$1\" on the screen" 'screen | grep -q -- "$want"'; }
wait_row() { at=$1 want=$2; poll "row $1 is not \"$2\"" '[ "$(row "$at")" = "$want" ]'; }
wait_message() { want=$1; poll "message line is not \"$1\"" '[ "$(message)" = "$want" ]'; }
wait_cursor() { want=$1; poll "cursor not at $1" '[ "$(cursor)" = "$want" ]'; }

# meta <key>: ESC, then the key. The host console reads ESC with a key right
# behind it as an Alt key, so the key is sent only once ESC has been taken
# alone: a key read clears a message left on the message line, so
# buffer-position leaves one first and its clearing shows that ESC arrived.
meta() {
  keys C-x =
  poll "no buffer-position message" 'message | grep -q "^Line "'
  keys Escape
  wait_message ""
  keys "$1"
}
