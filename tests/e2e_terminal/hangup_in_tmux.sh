#!/bin/sh
# Signals with changed text on the screen, in both programs. Every signal
# that ends a process by default leaves "<file>.save" with the changed text
# in the file's own format (never through a link planted at that name), the
# file itself untouched, and ends the editor by the signal (the shell sees
# 128 + its number); a fault (SEGV, BUS, ILL, FPE, ABRT) ends it at once.
# Either way the terminal is as before: no alternate screen, no mouse
# reports, the same `stty -a`. SIGPIPE and SIGXFSZ do not end it, and a
# save past the file size limit fails with its error and leaves no
# temporary file. Exit 77 without tmux.
set -eu
qw=$(realpath "$1")
qw_os2=$(realpath "$2")
. "$(dirname "$0")/tmux_session.sh"

# The signal numbers of Linux (dash's kill -l knows only some names).
signal_number() {
  case $1 in
    HUP) echo 1 ;; INT) echo 2 ;; QUIT) echo 3 ;; ILL) echo 4 ;; TRAP) echo 5 ;;
    ABRT) echo 6 ;; BUS) echo 7 ;; FPE) echo 8 ;; USR1) echo 10 ;; SEGV) echo 11 ;;
    USR2) echo 12 ;; PIPE) echo 13 ;; ALRM) echo 14 ;; TERM) echo 15 ;;
    STKFLT) echo 16 ;; XCPU) echo 24 ;; XFSZ) echo 25 ;; VTALRM) echo 26 ;;
    PROF) echo 27 ;; PWR) echo 30 ;; SYS) echo 31 ;; *) fail "no number for SIG$1" ;;
  esac
}

# start_editing <program> [<shell command before it>]: the program on
# note.txt (a copy of .original), "new " typed; $editor is its process.
# HOME and TMP are the work directory, where the copies that cannot go
# beside their file would go.
start_editing() {
  rm -f "$work"/note.txt.save* "$work"/stty.*
  cp "$work/.original" "$work/note.txt"
  open_session 25 80 "export HOME='$work' TMP='$work'; ${2:-true}; stty -a >stty.before; '$1' note.txt; status=\$?; stty -a >stty.after; (exit \$status)"
  wait_for "^alpha"
  text "new "
  wait_for "^new alpha"
  shell=$(tmux -L "$socket" display-message -p -t editor '#{pane_pid}')
  editor=$(pgrep -P "$shell")
  [ -n "$editor" ] || fail "no editor process under the pane's shell"
}

# ended_by <signal>: the exit status says the signal, and the terminal is
# as it was before the editor started.
ended_by() {
  status=$((128 + $(signal_number "$1")))
  poll "no EXIT=$status after SIG$1" 'screen | grep -q "^EXIT=$status\$"'
  state=$(tmux -L "$socket" display-message -p -t editor '#{alternate_on} #{mouse_any_flag}')
  [ "$state" = "0 0" ] || fail "after SIG$1 the alternate screen and mouse flags are $state"
  cmp -s "$work/stty.before" "$work/stty.after" || fail "after SIG$1 stty -a differs: $(diff "$work/stty.before" "$work/stty.after")"
  cmp -s "$work/note.txt" "$work/.original" || fail "note.txt was changed"
}

# copy_is <name>: the emergency copy holds the changed text.
copy_is() {
  printf 'new alpha\r\nbeta\r\n' >"$work/.expected"
  cmp -s "$work/$1" "$work/.expected" || fail "$1 is not the changed text"
}

end_by_signal() {
  start_editing "$1"
  kill "-$(signal_number "$2")" "$editor"
  ended_by "$2"
  copy_is note.txt.save
  close_session
}

end_by_fault() {
  start_editing "$1"
  kill "-$(signal_number "$2")" "$editor"
  ended_by "$2"
  close_session
}

for program in "$qw" "$qw_os2"; do
  printf 'alpha\r\nbeta\r\n' >"$work/.original"
  for sig in HUP TERM INT QUIT USR1 USR2 ALRM XCPU VTALRM PROF TRAP SYS STKFLT PWR; do
    end_by_signal "$program" "$sig"
  done
  for sig in SEGV BUS ILL FPE ABRT; do
    end_by_fault "$program" "$sig"
  done

  # An end often comes as two signals at once (SIGTERM and SIGHUP at the
  # end of a login, the terminal's hang-up and the shell's): the second
  # waits for the copies like the first, and the first ends the editor.
  start_editing "$program"
  kill -15 "$editor"
  kill -1 "$editor"
  ended_by TERM
  copy_is note.txt.save
  close_session

  # A link planted at the copy's name is passed over, not written through.
  start_editing "$program"
  printf 'theirs' >"$work/.victim"
  ln -s .victim "$work/note.txt.save"
  kill -1 "$editor"
  ended_by HUP
  [ "$(cat "$work/.victim")" = theirs ] || fail "the copy was written through the planted link"
  copy_is note.txt.save.1
  close_session

  # SIGPIPE and SIGXFSZ leave the editor running; saving a file of 100 kB
  # past the file size limit of 40 blocks is refused with its error, the
  # file and the directory as they were.
  awk 'BEGIN { print "alpha\r"; for (i = 0; i < 100; ++i) printf "%01000d\r\n", i }' >"$work/.original"
  start_editing "$program" "ulimit -f 40"
  kill -13 "$editor"  # PIPE
  kill -25 "$editor"  # XFSZ
  text "more "
  wait_for "^new more alpha"
  keys C-x C-s
  wait_message "Error closing file: File too large"
  [ "$(ls "$work" | tr '\n' ' ')" = "note.txt stty.before " ] || fail "files after the failed save: $(ls "$work")"
  kill -15 "$editor"
  ended_by TERM
  close_session
done
echo "hangup_in_tmux: passed"
