#!/usr/bin/env python3
"""GNU Go self-play games played to two passes, with GNU Go's own count of each.

Each finished game is appended to the output file as a block that igo-count-check reads:

    game <id>
    size <n>
    komi <points>
    level <gnugo level>
    moves B:E5 W:C3 B:pass ...
    score <GNU Go final_score, e.g. W+5.5 or 0>
    dead <GNU Go final_status_list dead, vertices>
    seki <GNU Go final_status_list seki, vertices>
    end

Games where GNU Go resigns or that run past the move limit are dropped, and so is a game
whose moves repeat one already in the file: only distinct finished games are compared. The first moves are random so that the games differ; GNU Go plays the rest.
"""

import argparse
import concurrent.futures
import os
import random
import shutil
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gtp"))
from gtp_engine import GtpEngine  # noqa: E402

LETTERS = "ABCDEFGHJKLMNOPQRSTUVWXYZ"


def opening_moves(size, rng):
    """Two or three random central points on small boards, two to four corner points (lines
    3 to 5) on larger ones, never repeated."""
    def distance_from_edge(v):
        return min(v, size - 1 - v)

    if size <= 9:
        def fits(v):
            return distance_from_edge(v) >= 2
        count = rng.randint(2, 3)
    else:
        def fits(v):
            return 2 <= distance_from_edge(v) <= 4
        count = rng.randint(2, 4)
    candidates = [(x, y) for x in range(size) for y in range(size) if fits(x) and fits(y)]
    return [LETTERS[x] + str(size - y) for x, y in rng.sample(candidates, count)]


def play_game(args):
    game_id, size, komi, level, seed, gnugo = args
    rng = random.Random(seed)
    gtp = GtpEngine([gnugo, "--mode", "gtp", "--level", str(level), "--seed", str(seed)])
    try:
        gtp.send("boardsize %d" % size)
        gtp.send("clear_board")
        gtp.send("komi %s" % komi)
        moves = []
        colour = "B"
        for vertex in opening_moves(size, rng):
            gtp.send("play %s %s" % (colour, vertex))
            moves.append("%s:%s" % (colour, vertex))
            colour = "W" if colour == "B" else "B"
        passes = 0
        limit = 3 * size * size
        while passes < 2:
            if len(moves) >= limit:
                return None
            vertex = gtp.send("genmove %s" % colour)
            if vertex.lower() == "resign":
                return None
            vertex = "pass" if vertex.lower() == "pass" else vertex.upper()
            passes = passes + 1 if vertex == "pass" else 0
            moves.append("%s:%s" % (colour, vertex))
            colour = "W" if colour == "B" else "B"
        score = gtp.send("final_score")
        dead = gtp.send("final_status_list dead").split()
        seki = gtp.send("final_status_list seki").split()
    finally:
        gtp.close()
    return "\n".join([
        "game %s" % game_id,
        "size %d" % size,
        "komi %s" % komi,
        "level %d" % level,
        "moves " + " ".join(moves),
        "score " + score,
        "dead " + " ".join(dead),
        "seki " + " ".join(seki),
        "end",
    ]) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--size", type=int, default=9)
    parser.add_argument("--games", type=int, default=100, help="finished games wanted")
    parser.add_argument("--komi", default="6.5")
    parser.add_argument("--levels", default="1,4,7,10", help="GNU Go levels, used in turn")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=8)
    parser.add_argument("--gnugo", default=shutil.which("gnugo") or "/usr/games/gnugo")
    parser.add_argument("--out", required=True)
    options = parser.parse_args()

    levels = [int(level) for level in options.levels.split(",")]
    seen = set()
    if os.path.exists(options.out):
        with open(options.out) as existing:
            seen = {line for line in existing if line.startswith("moves ")}
    finished = 0
    attempt = 0
    with open(options.out, "a") as out, \
            concurrent.futures.ProcessPoolExecutor(max_workers=options.jobs) as pool:
        pending = set()

        def submit():
            nonlocal attempt
            seed = options.seed * 100003 + attempt
            job = ("%dx%d-%d" % (options.size, options.size, seed), options.size, options.komi,
                   levels[attempt % len(levels)], seed, options.gnugo)
            attempt += 1
            pending.add(pool.submit(play_game, job))

        for _ in range(min(options.jobs, options.games)):
            submit()
        while pending:
            done, _ = concurrent.futures.wait(pending, return_when=concurrent.futures.FIRST_COMPLETED)
            for future in done:
                pending.remove(future)
                block = future.result()
                moves = None if block is None else next(
                    line + "\n" for line in block.split("\n") if line.startswith("moves "))
                if moves is not None and moves not in seen:
                    seen.add(moves)
                    out.write(block)
                    out.flush()
                    finished += 1
                    print("finished %d/%d" % (finished, options.games), file=sys.stderr, flush=True)
                if finished + len(pending) < options.games:
                    submit()
    return 0


if __name__ == "__main__":
    sys.exit(main())
