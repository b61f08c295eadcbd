#!/usr/bin/env python3
"""GNU Go's count of recorded games again, at another level: how often GNU Go names its own
winner, the ceiling for any other count of positions that GNU Go has to play out.

    tools/count-check/gnugo_recount.py --level 8 tools/count-check/unfinished/gnugo-9x9-seed32.txt

Prints each game whose winner changes and the tally.
"""

import argparse
import concurrent.futures
import shutil
import sys

from gnugo_selfplay import referee_count


def read_games(path):
    games = []
    game = None
    with open(path) as source:
        for line in source:
            words = line.split()
            if not words:
                continue
            if words[0] == "game":
                game = {"id": words[1], "handicap": []}
            elif words[0] == "end" and game is not None:
                games.append(game)
                game = None
            elif game is not None:
                game[words[0]] = words[1:]
    return games


def winner(score):
    return "0" if score == "0" else score[0]


def recount(game, level, gnugo):
    job = {"gnugo": gnugo, "referee_level": level, "seed": 1, "size": int(game["size"][0]),
           "komi": game["komi"][0]}
    score = referee_count(job, game["handicap"], game["moves"])[0]
    return game["id"], game["score"][0], score


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("files", nargs="+")
    parser.add_argument("--level", type=int, default=8)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--gnugo", default=shutil.which("gnugo") or "/usr/games/gnugo")
    options = parser.parse_args()
    games = [game for path in options.files for game in read_games(path)]
    same = 0
    with concurrent.futures.ProcessPoolExecutor(max_workers=options.jobs) as pool:
        for game_id, recorded, again in pool.map(recount, games, [options.level] * len(games),
                                                 [options.gnugo] * len(games)):
            if winner(recorded) == winner(again):
                same += 1
            else:
                print("%s: recorded %s, level %d %s" % (game_id, recorded, options.level, again))
    print("same winner %d of %d (%.1f %%)" % (same, len(games), 100.0 * same / max(len(games), 1)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
