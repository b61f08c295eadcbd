#!/usr/bin/env python3
"""GNU Go self-play games ended by two passes, with GNU Go's own count of each.

Each game is appended to the output file as a block that igo-count-check reads:

    game <id>
    size <n>
    komi <points>
    level <Black's GNU Go level> <White's>
    handicap <Black's handicap stones, vertices; the line is left out without handicap>
    moves B:E5 W:C3 B:pass ...
    score <GNU Go final_score, e.g. W+5.5 or 0>
    dead <GNU Go final_status_list dead, vertices>
    seki <GNU Go final_status_list seki, vertices>
    semeai <origins of the dragons GNU Go finds in a capturing race at the end, vertices>
    end

Black and White are two GNU Go processes, each with its own level; a third at its default
level counts the end position, so that the count does not depend on the players' levels.
The first moves are random so that the games differ. Finished games are played until both
sides pass; with --stop-after the players pass after that many moves instead, which leaves
an unfinished position to count. Games where GNU Go resigns or that run past the move limit
are dropped, and so is a game whose moves repeat one already in the file. --only-seki and
--only-semeai keep only the games in which GNU Go finds a seki or a capturing race at the end
(either, when both are given), the rarest things to count.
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


def opening_moves(size, rng, count, taken):
    """Random central points on small boards, corner points (lines 3 to 5) on larger ones,
    never on a point already taken."""
    def distance_from_edge(v):
        return min(v, size - 1 - v)

    if size <= 9:
        def fits(v):
            return distance_from_edge(v) >= 2
    else:
        def fits(v):
            return 2 <= distance_from_edge(v) <= 4
    candidates = [LETTERS[x] + str(size - y) for x in range(size) for y in range(size)
                  if fits(x) and fits(y) and LETTERS[x] + str(size - y) not in taken]
    return rng.sample(candidates, count)


def other(colour):
    return "W" if colour == "B" else "B"


def start_engine(gnugo, level, seed, size, komi):
    gtp = GtpEngine([gnugo, "--mode", "gtp", "--level", str(level), "--seed", str(seed)])
    gtp.send("boardsize %d" % size)
    gtp.send("clear_board")
    gtp.send("komi %s" % komi)
    return gtp


class Game:
    """The two players of one game, told every move."""

    def __init__(self, job):
        self.job = job
        self.players = {}
        self.moves = []

    def __enter__(self):
        job = self.job
        for colour, level in (("B", job["black_level"]), ("W", job["white_level"])):
            self.players[colour] = start_engine(job["gnugo"], level, job["seed"], job["size"],
                                                job["komi"])
        return self

    def __exit__(self, *exc):
        for gtp in self.players.values():
            gtp.close()

    def place_handicap(self):
        if self.job["handicap"] < 2:
            return []
        stones = []
        for gtp in self.players.values():
            stones = gtp.send("fixed_handicap %d" % self.job["handicap"]).split()
        return stones

    def play(self, colour, vertex):
        for gtp in self.players.values():
            gtp.send("play %s %s" % (colour, vertex))
        self.moves.append("%s:%s" % (colour, vertex))

    def generate(self, colour):
        vertex = self.players[colour].send("genmove %s" % colour)
        if vertex.lower() == "resign":
            return None
        vertex = "pass" if vertex.lower() == "pass" else vertex.upper()
        self.players[other(colour)].send("play %s %s" % (colour, vertex))
        self.moves.append("%s:%s" % (colour, vertex))
        return vertex


def dragons_in_semeai(gtp):
    """The origins of the dragons GNU Go's dragon analysis finds in a capturing race."""
    origins = []
    origin = None
    for line in gtp.send("dragon_data").split("\n"):
        words = line.split()
        if len(words) == 1 and words[0].endswith(":"):
            origin = words[0][:-1]
        elif len(words) == 2 and words[0] == "semeais" and words[1] != "0":
            origins.append(origin)
    return origins


def referee_count(job, handicap, moves):
    """GNU Go's count of the end position, from a fresh process at its default level: score,
    dead stones, seki stones and the dragons in a capturing race."""
    gtp = start_engine(job["gnugo"], job.get("referee_level", 10), job["seed"], job["size"],
                       job["komi"])
    try:
        if handicap:
            gtp.send("set_free_handicap " + " ".join(handicap))
        for move in moves:
            colour, vertex = move.split(":")
            gtp.send("play %s %s" % (colour, vertex))
        return (gtp.send("final_score"), gtp.send("final_status_list dead").split(),
                gtp.send("final_status_list seki").split(), dragons_in_semeai(gtp))
    finally:
        gtp.close()


def play_moves(game, colour, stop_after, limit):
    """GNU Go plays until two passes; None when it resigns, runs too long, or (with a stop)
    finishes the game before the stop."""
    passes = 0
    while passes < 2:
        if stop_after is not None and len(game.moves) >= stop_after:
            game.play(colour, "pass")
            game.play(other(colour), "pass")
            return True
        if len(game.moves) >= limit:
            return None
        vertex = game.generate(colour)
        if vertex is None:
            return None
        passes = passes + 1 if vertex == "pass" else 0
        colour = other(colour)
    return stop_after is None


def play_game(job):
    rng = random.Random(job["seed"])
    with Game(job) as game:
        handicap = game.place_handicap()
        colour = "W" if handicap else "B"
        random_moves = rng.randint(0, 2) if handicap else rng.randint(2, 3 if job["size"] <= 9 else 4)
        for vertex in opening_moves(job["size"], rng, random_moves, set(handicap)):
            game.play(colour, vertex)
            colour = other(colour)
        if not play_moves(game, colour, job["stop_after"], 3 * job["size"] ** 2):
            return None
        moves = game.moves
    return game_block(job, handicap, moves, referee_count(job, handicap, moves))


def game_block(job, handicap, moves, count):
    """The block of one game; the level line only for games GNU Go played."""
    score, dead, seki, semeai = count
    lines = ["game %s" % job["id"], "size %d" % job["size"], "komi %s" % job["komi"]]
    if "black_level" in job:
        lines.append("level %d %d" % (job["black_level"], job["white_level"]))
    if handicap:
        lines.append("handicap " + " ".join(handicap))
    lines += [
        "moves " + " ".join(moves),
        "score " + score,
        "dead " + " ".join(dead),
        "seki " + " ".join(seki),
        "semeai " + " ".join(semeai),
        "end",
    ]
    return "\n".join(lines) + "\n"


def parse_list(text, kind):
    return [kind(item) for item in text.split(",")]


def parse_range(text):
    low, _, high = text.partition("-")
    return int(low), int(high or low)


def wanted(block, options):
    """The game has what --only-seki / --only-semeai ask for (any game without them)."""
    kinds = [kind for kind, asked in (("seki", options.only_seki), ("semeai", options.only_semeai))
             if asked]
    return not kinds or any("\n%s \n" % kind not in block for kind in kinds)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--size", type=int, default=9)
    parser.add_argument("--games", type=int, default=100, help="games wanted")
    parser.add_argument("--komi", default="6.5", help="komi values, drawn at random")
    parser.add_argument("--handicap", default="0",
                        help="handicap stones, drawn at random (0 or 2..9)")
    parser.add_argument("--levels", default="1,4,7,10",
                        help="GNU Go levels, drawn at random for each colour")
    parser.add_argument("--stop-after", metavar="MIN-MAX",
                        help="both players pass after a random number of moves in this range")
    parser.add_argument("--only-seki", action="store_true", help="keep only games with a seki")
    parser.add_argument("--only-semeai", action="store_true",
                        help="keep only games with a capturing race at the end")
    parser.add_argument("--max-attempts", type=int, default=0, help="games played at most (0: no limit)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--gnugo", default=shutil.which("gnugo") or "/usr/games/gnugo")
    parser.add_argument("--out", required=True)
    options = parser.parse_args()

    komis = options.komi.split(",")
    handicaps = parse_list(options.handicap, int)
    levels = parse_list(options.levels, int)
    stop_range = parse_range(options.stop_after) if options.stop_after else None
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
            rng = random.Random(seed * 7 + 1)
            job = {
                "id": "%dx%d-%d" % (options.size, options.size, seed),
                "size": options.size,
                "komi": rng.choice(komis),
                "handicap": rng.choice(handicaps),
                "black_level": rng.choice(levels),
                "white_level": rng.choice(levels),
                "stop_after": rng.randint(*stop_range) if stop_range else None,
                "seed": seed,
                "gnugo": options.gnugo,
            }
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
                if block is not None and not wanted(block, options):
                    moves = None
                if moves is not None and moves not in seen:
                    seen.add(moves)
                    out.write(block)
                    out.flush()
                    finished += 1
                    print("finished %d/%d" % (finished, options.games), file=sys.stderr, flush=True)
                out_of_attempts = 0 < options.max_attempts <= attempt
                if finished + len(pending) < options.games and not out_of_attempts:
                    submit()
    return 0


if __name__ == "__main__":
    sys.exit(main())
