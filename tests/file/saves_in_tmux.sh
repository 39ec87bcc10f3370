#!/bin/sh
# Both programs in tmux saving files a plain rename would harm, and writes
# that fail: a file of another owner that the user may write, in a sticky
# directory (as nobody, when run as root), saved in its place and keeping
# its owner; a write to a new name that fails leaving nothing under that
# name, an append that fails leaving its file as it was; a file with two
# names whose save in place fails getting its old text and time back, so
# that the next save does not ask whether to overwrite it. Exit 77
# (skipped) without tmux.
set -eu
qw=$(realpath "$1")
qw_os2=$(realpath "$2")
. "$(dirname "$0")/../e2e_terminal/tmux_session.sh"

files_are() {
  [ "$(ls "$work" | tr '\n' ' ')" = "$1" ] || fail "files are $(ls "$work" | tr '\n' ' ')"
}

# root's own file, writable by all, saved by nobody: the directory is
# sticky, so the file cannot be replaced, and its owner is not nobody's to
# give a new file.
saves_another_users_file() {
  printf 'old\n' >"$work/shared.txt"
  chmod 666 "$work/shared.txt"
  mkdir -p "$work/tmp"
  chmod 777 "$work/tmp"
  chmod 1777 "$work"
  open_session 25 80 "setpriv --reuid=65534 --regid=65534 --clear-groups env HOME='$work/tmp' TMP='$work/tmp' '$1' shared.txt"
  wait_for "^old"
  text "new "
  keys C-x C-s
  wait_message "[Wrote 1 line]"
  keys C-x C-c
  wait_for "^EXIT=0"
  [ "$(cat "$work/shared.txt")" = "new old" ] || fail "shared.txt holds $(cat "$work/shared.txt")"
  [ "$(stat -c %u:%g "$work/shared.txt")" = "0:0" ] || fail "shared.txt is owned by $(stat -c %u:%g "$work/shared.txt")"
  files_are "shared.txt tmp "
  [ -z "$(ls "$work/tmp")" ] || fail "left in TMP: $(ls "$work/tmp")"
  close_session
  rm -rf "$work/shared.txt" "$work/tmp"
}

# Under a file size limit of 40 blocks, writing 100 kB to a new name fails
# with its error, and no part of the text is left under that name; appending
# it to a file leaves that file as it was.
fails_to_write_a_new_file() {
  awk 'BEGIN { print "alpha"; for (i = 0; i < 100; ++i) printf "%01000d\n", i }' >"$work/big.txt"
  open_session 25 80 "ulimit -f 40; '$1' big.txt"
  wait_for "^alpha"
  keys C-x C-w
  wait_for "Write file:"
  text "copy.txt"
  keys Enter
  wait_message "Error closing file: File too large"
  files_are "big.txt "
  # An append that fails takes back what it added.
  printf 'log\n' >"$work/log.txt"
  meta x
  wait_for ": "
  text "append-file"
  keys Enter
  wait_for "Append file:"
  text "log.txt"
  keys Enter
  wait_message "Error closing file: File too large"
  [ "$(cat "$work/log.txt")" = log ] || fail "log.txt holds $(wc -c <"$work/log.txt") bytes"
  keys C-x C-c
  wait_for "^EXIT=0"
  close_session
  rm "$work/big.txt" "$work/log.txt"
}

# a.txt and b.txt, one file, which 100 kB more cannot fit under the file
# size limit: each save fails with its error and leaves the old text.
fails_to_save_in_place() {
  awk 'BEGIN { for (i = 0; i < 100; ++i) printf "%01000d\n", i }' >"$work/big.txt"
  printf 'alpha\n' >"$work/a.txt"
  ln "$work/a.txt" "$work/b.txt"
  mkdir "$work/tmp"
  open_session 25 80 "ulimit -f 40; TMP='$work/tmp' '$1' a.txt"
  wait_for "^alpha"
  keys C-x C-i
  wait_for "Insert file:"
  text "big.txt"
  keys Enter
  wait_message "[Inserted 100 lines]"
  for try in 1 2; do
    keys C-x C-s
    wait_message "Error closing file: File too large"
    [ "$(cat "$work/b.txt")" = alpha ] || fail "b.txt lost its text"
    text "x"
    wait_message ""
  done
  [ -z "$(ls "$work/tmp")" ] || fail "left in TMP: $(ls "$work/tmp")"
  keys C-x C-c
  wait_for "Leave anyway"
  keys y
  wait_for "^EXIT=0"
  close_session
  rm -r "$work/big.txt" "$work/a.txt" "$work/b.txt" "$work/tmp"
}

for program in "$qw" "$qw_os2"; do
  fails_to_write_a_new_file "$program"
  fails_to_save_in_place "$program"
  if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null 2>&1; then
    saves_another_users_file "$program"
  fi
done
echo "saves_in_tmux: passed"
