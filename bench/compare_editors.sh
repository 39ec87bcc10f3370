#!/bin/sh
# Whole-process timings of qw next to other editors on the same large file:
# each program opens a 100 MB file of 2 million lines (20 to 100 characters),
# goes to its end and quits; then qw saves it back. Prints the median of
# RUNS runs (default 3) of each, its ratio to cat and to qw, and peak memory.
# A peer that is not installed is skipped. Peak memory is read from the
# kernel's count for the child, which starts at the size of the Python
# runner (about 13 MB), so smaller figures read as that.
#
# Each timed run of the first table comes right after a process that used
# and freed BEFORE_MB megabytes (default 300; 0 for none), as a load often
# does in practice: what a large process leaves behind must not decide the
# load's time.
#
# usage: bench/compare_editors.sh BUILD_DIR [FILE]
set -eu
build=${1:?usage: compare_editors.sh BUILD_DIR [FILE]}
file=${2:-/tmp/qw-compare-100mb.txt}
runs=${RUNS:-3}
before_mb=${BEFORE_MB:-300}
here=$(cd "$(dirname "$0")" && pwd)
qw="$build/programs/qw"
qw_os2="$build/programs/qw-os2"
run="python3 $here/run_in_pty.py"

if [ ! -f "$file" ]; then
  echo "making $file"
  python3 - "$file" <<'PY'
import random, sys
random.seed(5)
chars = "abcdefghijklmnopqrstuvwxyz ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,;:()"
with open(sys.argv[1], "w") as f:
    for _ in range(2000000):
        f.write("".join(random.choices(chars, k=int(random.triangular(20, 100, 30)))) + "\n")
PY
fi

# Touches every page of `before_mb` megabytes, then frees them by ending.
use_and_free_memory() {
  [ "$before_mb" -gt 0 ] || return 0
  python3 -c "import sys; b = bytearray(int(sys.argv[1]) << 20); b[::4096] = b'\x01' * len(b[::4096])" "$before_mb"
}

# median NAME ROWS COLS KEYS -- COMMAND...: runs it RUNS times and prints
# "NAME seconds kilobytes", the median run by time. With `after_large`
# set, each run follows use_and_free_memory.
median() {
  name=$1
  shift
  i=0
  results=""
  while [ "$i" -lt "$runs" ]; do
    [ -z "${after_large:-}" ] || use_and_free_memory
    results="$results$($run "$@")
"
    i=$((i + 1))
  done
  printf '%s' "$results" | sort -n | sed -n "$(( (runs + 1) / 2 ))p" | {
    read -r seconds kilobytes status
    [ "$status" = 0 ] || echo "warning: $name exited with $status" >&2
    echo "$name $seconds $kilobytes"
  }
}

table() {
  awk -v reference="$1" '
    { name[NR] = $1; time[NR] = $2; memory[NR] = $3; if ($1 == reference) base = $2 }
    $1 == "cat" { cat = $2 }
    END {
      printf "%-12s %9s %9s %9s %10s\n", "program", "seconds", "x cat", "x " reference, "peak MB"
      for (i = 1; i <= NR; i++)
        printf "%-12s %9.3f %9s %9s %10.1f\n", name[i], time[i],
          (cat > 0 ? sprintf("%.1f", time[i] / cat) : "-"),
          (base > 0 ? sprintf("%.2f", time[i] / base) : "-"), memory[i] / 1024
    }'
}

have() { command -v "$1" >/dev/null 2>&1; }

echo "== open, go to the end, quit: $(wc -c <"$file") bytes, $(wc -l <"$file") lines, median of $runs, each after $before_mb MB used and freed"
after_large=1
{
  have cat && median cat 0 0 "" -- cat "$file"
  # The End key (end-of-file), then ^X^C.
  [ -x "$qw" ] && median qw 25 80 '\x1b[F\x18\x03' -- "$qw" "$file"
  [ -x "$qw_os2" ] && median qw-os2 25 80 '\x1b[F\x18\x03' -- "$qw_os2" "$file"
  have vim && median vim-es 0 0 "" -- vim -u NONE -i NONE -N -es '+$' '+q!' "$file"
  have nano && median nano 25 80 '\x1b/\x18' -- nano --ignorercfiles "$file"
  have jed && median jed 25 80 '\x1b>\x18\x03' -- jed "$file"
  true
} | table qw
after_large=

if [ -x "$qw" ]; then
  copy="$file.save-copy"
  echo "== qw: open, change, save (^X^S), quit, against open and quit alone"
  {
    cp "$file" "$copy"
    median qw-open 25 80 '\x18\x03' -- "$qw" "$copy"
    # Each save rewrites the copy with CR LF line ends; start each run from
    # the same file.
    median qw-save 25 80 'x\x18\x13\x18\x03' -- sh -c "cp '$file' '$copy' && exec '$qw' '$copy'"
    median cp 0 0 "" -- cp "$file" "$copy"
  } | awk '
    { print; t[$1] = $2 }
    END { if (t["qw-open"] > 0) printf("saving took about %.3f s (save run - open run - cp)\n",
            t["qw-save"] - t["qw-open"] - t["cp"]) }'
  rm -f "$copy"
fi

# Search and replace. Keys that hold an Escape go as a bracketed paste: an
# Escape followed at once by a letter otherwise reads as Alt and that letter,
# while in a paste every byte is a key of its own.
paste_keys() { printf '\\x1b[200~%s\\x1b[201~' "$1"; }

if [ -x "$qw" ]; then
  last_line=$(tail -n 1 "$file" | cut -c 1-60)
  echo "== search forward for the last line's text: qw -s against open and quit alone"
  {
    median qw-open 25 80 '\x18\x03' -- "$qw" "$file"
    median qw-search 25 80 '\x18\x03' -- "$qw" "-s$last_line" "$file"
    have grep && median grep 0 0 "" -- grep -c -F -e "$last_line" "$file"
    have vim && median vim-es 0 0 "" -- vim -u NONE -i NONE -N -es "+/\\V$last_line" '+q!' "$file"
    true
  } | awk '
    { print; t[$1] = $2 }
    END { if (t["qw-open"] > 0) printf("the search took about %.3f s (search run - open run)\n",
            t["qw-search"] - t["qw-open"]) }'

  prose=${PROSE_FILE:-/tmp/qw-compare-10mb-the.txt}
  if [ ! -f "$prose" ]; then
    echo "making $prose"
    python3 - "$prose" <<'PY'
import sys
lines = [
    "the quick brown fox jumps over a lazy dog at noon",
    "a stitch in time saves nine, or so we say at noon",
    "they went off to the market by the old mill road.",
    "nothing to see here but plain words and commas ok",
    "at the end of one thing is the start of the next.",
]
with open(sys.argv[1], "w") as f:
    for i in range(200000):
        f.write(lines[i % 5] + "\n")
PY
  fi
  copy="$prose.replace-copy"
  echo "== replace every \"the\" with \"that\" and save: $(wc -c <"$prose") bytes, $(wc -l <"$prose") lines, $(grep -o the "$prose" | wc -l) matches"
  {
    median cp 0 0 "" -- cp "$prose" "$copy"
    median qw-replace 25 80 "$(paste_keys '\x1brthe\x1bthat\x1b\x18\x13\x18\x03')" -- \
      sh -c "cp '$prose' '$copy' && exec '$qw' '$copy'"
    have sed && median sed 0 0 "" -- sh -c "sed -e 's/the/that/g' '$prose' > '$copy'"
    have vim && median vim-es 0 0 "" -- \
      sh -c "cp '$prose' '$copy' && exec vim -u NONE -i NONE -N -es '+%s/the/that/g' '+wq' '$copy'"
    true
  } | awk '
    { print; t[$1] = $2 }
    END { if (t["qw-replace"] > 0) printf("qw replaced and saved in about %.3f s (replace run - cp)\n",
            t["qw-replace"] - t["cp"]) }'
  if [ "$(grep -c that "$copy")" -eq 0 ]; then echo "warning: the replace left no \"that\"" >&2; fi
  rm -f "$copy"
fi
