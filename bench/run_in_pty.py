#!/usr/bin/env python3
"""Runs one program on a pseudo-terminal of a given size, types keys into it
once it has drawn its first output (so they wait in its input queue while it
works), and reports the whole process on one line: elapsed seconds, peak
resident memory in kilobytes and the exit status.

usage: run_in_pty.py ROWS COLS KEYS -- PROGRAM [ARGS...]
KEYS is typed as given, with Python escapes ("\\x1b>\\x18\\x03"). With
ROWS 0 the program runs without a terminal, its output thrown away, for
programs that need none (cat, vim -es).

Like a terminal, it answers the two queries a full-screen program may send
at start (primary device attributes, and a private mode report), so no
program waits for a reply that never comes.
"""
import fcntl
import os
import select
import struct
import sys
import termios
import time

ANSWERS = [
    (b"\x1b[?2026$p", b"\x1b[?2026;2$y"),
    (b"\x1b[c", b"\x1b[?62;22c"),
]


# Programs start through posix_spawn, not fork: a forked child would count
# this script's own memory in its peak until it runs the program.
def spawn(rows, cols, command):
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
    # Opened in the new session, the terminal becomes its controlling one.
    actions = [(os.POSIX_SPAWN_OPEN, 0, os.ttyname(slave), os.O_RDWR, 0),
               (os.POSIX_SPAWN_DUP2, 0, 1), (os.POSIX_SPAWN_DUP2, 0, 2),
               (os.POSIX_SPAWN_CLOSE, master), (os.POSIX_SPAWN_CLOSE, slave)]
    pid = os.posix_spawnp(command[0], command, os.environ, file_actions=actions, setsid=True)
    os.close(slave)
    return pid, master


def report(start, status, usage):
    elapsed = time.monotonic() - start
    print(f"{elapsed:.3f} {usage.ru_maxrss} {os.waitstatus_to_exitcode(status)}")


def run_plain(command):
    start = time.monotonic()
    actions = [(os.POSIX_SPAWN_OPEN, stream, os.devnull, os.O_RDWR, 0) for stream in (0, 1, 2)]
    pid = os.posix_spawnp(command[0], command, os.environ, file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    report(start, status, usage)


def main():
    rows, cols, keys = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    command = sys.argv[sys.argv.index("--") + 1:]
    if rows == 0:
        run_plain(command)
        return
    keys = keys.encode().decode("unicode_escape").encode("latin-1")
    start = time.monotonic()
    pid, fd = spawn(rows, cols, command)
    typed = False
    seen = b""
    done = 0
    while not done:
        ready, _, _ = select.select([fd], [], [], 0.05)
        if ready:
            try:
                data = os.read(fd, 65536)
            except OSError:
                data = b""
            if not data:
                break
            seen = (seen + data)[-64:]
            for query, answer in ANSWERS:
                if query in seen:
                    os.write(fd, answer)
                    seen = seen.replace(query, b"")
            if not typed:
                os.write(fd, keys)
                typed = True
        done, status, usage = os.wait4(pid, os.WNOHANG)
    if not done:
        done, status, usage = os.wait4(pid, 0)
    report(start, status, usage)


main()
