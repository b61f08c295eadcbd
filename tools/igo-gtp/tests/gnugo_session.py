#!/usr/bin/env python3
"""A short 9x9 game of igo-gtp against GNU Go, both driven over GTP the way a match controller
drives them: no answer of either may be an error. Prints the slowest igo-gtp move against its
one-second clock.

usage: gnugo_session.py IGO_GTP GNUGO [MOVES [LEVEL]]
"""
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "gtp"))
from gtp_engine import GtpEngine, GtpError  # noqa: E402


def main():
    try:
        play()
    except GtpError as error:
        raise SystemExit(str(error))


def play():
    igo_path, gnugo_path = sys.argv[1], sys.argv[2]
    most_moves = int(sys.argv[3]) if len(sys.argv) > 3 else 60
    level = sys.argv[4] if len(sys.argv) > 4 else "0"
    igo = GtpEngine([igo_path, "--level", level, "--no-book"])
    gnugo = GtpEngine([gnugo_path, "--mode", "gtp", "--level", "1"])
    for program in (igo, gnugo):
        program.send("boardsize 9")
        program.send("clear_board")
        program.send("komi 6.5")
    igo.send("time_settings 0 1 1")
    players = {"b": igo, "w": gnugo}
    colour, passes, slowest = "b", 0, 0.0
    for _ in range(most_moves):
        mover = players[colour]
        other = gnugo if mover is igo else igo
        if mover is igo:
            igo.send(f"time_left {colour} 1 1")
        start = time.monotonic()
        move = mover.send(f"genmove {colour}")
        if mover is igo:
            slowest = max(slowest, time.monotonic() - start)
        if move.lower() == "resign":
            break
        other.send(f"play {colour} {move}")
        passes = passes + 1 if move.lower() == "pass" else 0
        if passes == 2:
            break
        colour = "w" if colour == "b" else "b"
    for command in ("final_score", "printsgf", "final_status_list dead", "showboard"):
        igo.send(command)
    print(f"igo-gtp score {igo.send('final_score')}, GNU Go score {gnugo.send('final_score')}")
    print(f"slowest igo-gtp move: {slowest:.2f} s of a 1 s clock")
    igo.close()
    gnugo.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
