"""A GTP program on pipes, for the project's tools that talk to GTP engines (GNU Go, igo-gtp)."""

import os
import shutil
import subprocess
import sys


class GtpError(Exception):
    pass


class GtpEngine:
    """A GTP program on pipes: one command out, one response block back."""

    def __init__(self, argv, env=None):
        self.argv = argv
        self.proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1, env=env)

    def send(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if line == "":
                raise GtpError(f"{self.argv[0]} closed its output after '{command}'")
            line = line.rstrip("\r\n")
            if line == "" and lines:
                break
            if line != "" or lines:
                lines.append(line)
        head, rest = lines[0], lines[1:]
        ok = head.startswith("=")
        text = "\n".join([head[1:].lstrip("0123456789").strip()] + rest).strip()
        if not ok:
            raise GtpError(f"{self.argv[0]}: '{command}' -> {text}")
        return text

    def close(self):
        try:
            self.send("quit")
        except (GtpError, BrokenPipeError, OSError):
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


def find_gnugo(explicit):
    if explicit:
        return explicit
    for candidate in (shutil.which("gnugo"), "/usr/games/gnugo"):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    sys.exit("gnugo not found: install the Debian package gnugo or pass --gnugo")
