#!/usr/bin/env python3
"""GNU Go's count of finished games kept as SGF, as game blocks igo-count-check reads.

Each file holds one game on its main line: SZ, KM, the handicap stones (AB, or Black's moves
before White's first one, as the match tool writes them) and the moves. The game's id is the
file name without its extension. GNU Go counts the end position as it counts the self-play
games (gnugo_selfplay.py writes the same block).
"""

import argparse
import os
import re
import shutil
import sys

from gnugo_selfplay import LETTERS, game_block, referee_count

PROPERTY = re.compile(r"([A-Z]+)((?:\s*\[[^\]]*\])+)")


def vertex(sgf_point, size):
    """An SGF point ("dd") as a GTP vertex ("D16"); an empty point or "tt" is a pass."""
    if sgf_point == "" or (sgf_point == "tt" and size <= 19):
        return "pass"
    x, y = ord(sgf_point[0]) - ord("a"), ord(sgf_point[1]) - ord("a")
    return LETTERS[x] + str(size - y)


def read_sgf(text):
    """The root's properties and the main line's moves as (colour, SGF point)."""
    root = {}
    moves = []
    for number, node in enumerate(text.split(";")[1:]):
        for name, values in PROPERTY.findall(node):
            found = re.findall(r"\[([^\]]*)\]", values)
            if name in ("B", "W"):
                moves.append((name, found[0]))
            elif number == 0 or name == "AB":
                root.setdefault(name, []).extend(found)
    return root, moves


def game_of(path, gnugo):
    with open(path) as source:
        root, moves = read_sgf(source.read())
    size = int(root.get("SZ", ["19"])[0])
    handicap = [vertex(p, size) for p in root.get("AB", [])]
    first_white = next((i for i, (colour, _) in enumerate(moves) if colour == "W"), len(moves))
    if not handicap and first_white > 1:
        handicap = [vertex(p, size) for _, p in moves[:first_white]]
        moves = moves[first_white:]
    job = {"id": os.path.splitext(os.path.basename(path))[0], "size": size,
           "komi": root.get("KM", ["0"])[0], "seed": 1, "gnugo": gnugo}
    played = ["%s:%s" % (colour, vertex(p, size)) for colour, p in moves]
    return game_block(job, handicap, played, referee_count(job, handicap, played))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("games", nargs="+", help="SGF files")
    parser.add_argument("--gnugo", default=shutil.which("gnugo") or "/usr/games/gnugo")
    parser.add_argument("--out", required=True)
    options = parser.parse_args()
    with open(options.out, "w") as out:
        for path in options.games:
            out.write(game_of(path, options.gnugo))
    return 0


if __name__ == "__main__":
    sys.exit(main())
