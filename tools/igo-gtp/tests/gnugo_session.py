#!/usr/bin/env python3
"""A short 9x9 game of igo-gtp against GNU Go, both driven over GTP the way a match controller
drives them: no answer of either may be an error. Prints the slowest igo-gtp move against its
one-second clock.

usage: gnugo_session.py IGO_GTP GNUGO [MOVES [LEVEL]]
"""
import subprocess
import sys
import time


class Program:
    def __init__(self, argv):
        self.argv = argv
        self.proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, command):
        self.proc.stdin.write(command + "\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline()
            if line == "":
                raise SystemExit(f"{self.argv[0]} ended during '{command}'")
            if line == "\n" and lines:
                break
            if line != "\n":
                lines.append(line.rstrip("\n"))
        answer = "\n".join(lines)
        if not answer.startswith("="):
            raise SystemExit(f"{self.argv[0]} answered '{command}' with: {answer}")
        return answer[1:].strip()

    def close(self):
        self.ask("quit")
        self.proc.wait(timeout=10)


def main():
    igo_path, gnugo_path = sys.argv[1], sys.argv[2]
    most_moves = int(sys.argv[3]) if len(sys.argv) > 3 else 60
    level = sys.argv[4] if len(sys.argv) > 4 else "0"
    igo = Program([igo_path, "--level", level, "--no-book"])
    gnugo = Program([gnugo_path, "--mode", "gtp", "--level", "1"])
    for program in (igo, gnugo):
        program.ask("boardsize 9")
        program.ask("clear_board")
        program.ask("komi 6.5")
    igo.ask("time_settings 0 1 1")
    players = {"b": igo, "w": gnugo}
    colour, passes, slowest = "b", 0, 0.0
    for _ in range(most_moves):
        mover = players[colour]
        other = gnugo if mover is igo else igo
        if mover is igo:
            igo.ask(f"time_left {colour} 1 1")
        start = time.monotonic()
        move = mover.ask(f"genmove {colour}")
        if mover is igo:
            slowest = max(slowest, time.monotonic() - start)
        if move.lower() == "resign":
            break
        other.ask(f"play {colour} {move}")
        passes = passes + 1 if move.lower() == "pass" else 0
        if passes == 2:
            break
        colour = "w" if colour == "b" else "b"
    for command in ("final_score", "printsgf", "final_status_list dead", "showboard"):
        igo.ask(command)
    print(f"igo-gtp score {igo.ask('final_score')}, GNU Go score {gnugo.ask('final_score')}")
    print(f"slowest igo-gtp move: {slowest:.2f} s of a 1 s clock")
    igo.close()
    gnugo.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
