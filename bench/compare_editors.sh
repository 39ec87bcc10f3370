#!/bin/sh
# Whole-process timings of qw next to other editors on the same large file:
# each program opens a 100 MB file of 2 million lines (20 to 100 characters),
# goes to its end and quits; then qw saves it back. Prints the median of
# RUNS runs (default 3) of each, its ratio to cat and to qw, and peak memory.
# A peer that is not installed is skipped.
#
# usage: bench/compare_editors.sh BUILD_DIR [FILE]
set -eu
build=${1:?usage: compare_editors.sh BUILD_DIR [FILE]}
file=${2:-/tmp/qw-compare-100mb.txt}
runs=${RUNS:-3}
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

# median NAME ROWS COLS KEYS -- COMMAND...: runs it RUNS times and prints
# "NAME seconds kilobytes", the median run by time.
median() {
  name=$1
  shift
  i=0
  results=""
  while [ "$i" -lt "$runs" ]; do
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

echo "== open, go to the end, quit: $(wc -c <"$file") bytes, $(wc -l <"$file") lines, median of $runs"
{
  have cat && median cat 0 0 "" -- cat "$file"
  [ -x "$qw" ] && median qw 25 80 '\x1b>\x18\x03' -- "$qw" "$file"
  [ -x "$qw_os2" ] && median qw-os2 25 80 '\x1b>\x18\x03' -- "$qw_os2" "$file"
  have vim && median vim-es 0 0 "" -- vim -u NONE -i NONE -N -es '+$' '+q!' "$file"
  have nano && median nano 25 80 '\x1b/\x18' -- nano --ignorercfiles "$file"
  have jed && median jed 25 80 '\x1b>\x18\x03' -- jed "$file"
  true
} | table qw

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
