#!/usr/bin/env python3
"""GNU Go's count of positions drawn by hand, as game blocks igo-count-check reads.

The input holds one block a position, the rows from the top, 'X' black, 'O' white, '.' empty:

    position <id>
    komi <points>        (optional, 0 when left out)
    <row>
    ...
    end

Each position becomes a game: the stones are played in turn (a colour with fewer stones
passes), so nothing is captured on the way, and both sides pass at the end. GNU Go then
counts it as it counts the self-play games (gnugo_selfplay.py writes the same block).
"""

import argparse
import shutil
import sys

from gnugo_selfplay import LETTERS, game_block, referee_count


def read_positions(lines):
    positions = []
    current = None
    for number, raw in enumerate(lines, 1):
        line = raw.strip()
        words = line.split()
        if not words or line.startswith("#"):
            continue
        if words[0] == "position":
            current = {"id": words[1], "komi": "0", "rows": []}
        elif current is None:
            sys.exit("line %d: outside a position block" % number)
        elif words[0] == "komi":
            current["komi"] = words[1]
        elif words[0] == "end":
            check_rows(current, number)
            positions.append(current)
            current = None
        else:
            current["rows"].append(line)
    return positions


def check_rows(position, number):
    rows = position["rows"]
    if not rows or any(len(row) != len(rows) or set(row) - set("XO.") for row in rows):
        sys.exit("line %d: position %s is not a square of X, O and ." % (number, position["id"]))


def stones_of(rows, stone):
    size = len(rows)
    return [LETTERS[x] + str(size - y) for y, row in enumerate(rows)
            for x, point in enumerate(row) if point == stone]


def moves_of(rows):
    """Black and White in turn, a pass for the colour that has run out, two passes at the end."""
    black, white = stones_of(rows, "X"), stones_of(rows, "O")
    moves = []
    for i in range(max(len(black), len(white))):
        moves.append("B:" + (black[i] if i < len(black) else "pass"))
        moves.append("W:" + (white[i] if i < len(white) else "pass"))
    return moves + ["B:pass", "W:pass"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("positions", help="file of position blocks")
    parser.add_argument("--gnugo", default=shutil.which("gnugo") or "/usr/games/gnugo")
    parser.add_argument("--out", required=True)
    options = parser.parse_args()
    with open(options.positions) as source:
        positions = read_positions(source)
    with open(options.out, "w") as out:
        for position in positions:
            size = len(position["rows"])
            job = {"id": position["id"], "size": size, "komi": position["komi"], "seed": 1,
                   "gnugo": options.gnugo}
            moves = moves_of(position["rows"])
            out.write(game_block(job, [], moves, referee_count(job, [], moves)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
