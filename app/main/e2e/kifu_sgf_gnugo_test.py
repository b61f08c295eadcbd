"""The SGF that igo-slot makes of a record saved by the game loads in GNU Go: `gnugo -l FILE
--printsgf OUT` succeeds, OUT holds the position the record's moves make with the right side to
move, and GNU Go's own move history of the file is the record's move list."""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

import go_rules
import slot_tool

SKIPPED = 77  # the test's SKIP_RETURN_CODE
SGF_LETTERS = "abcdefghijklmnopqrs"


def find_gnugo(given):
    if given:
        return given
    return shutil.which("gnugo") or shutil.which("/usr/games/gnugo")


def printed_position(sgf_text, lines):
    """Stones and side to move of a GNU Go --printsgf diagram (AB / AW / PL)."""
    board = {}
    for colour, values in re.findall(r"A([BW])((?:\[[a-s]{2}\]\s*)+)", sgf_text):
        for point in re.findall(r"\[([a-s]{2})\]", values):
            board[(SGF_LETTERS.index(point[0]), SGF_LETTERS.index(point[1]))] = colour
    to_move = re.search(r"PL\[([BW])\]", sgf_text)
    return board, to_move.group(1) if to_move else None


def gnugo_history(gnugo, sgf_path, lines):
    """GNU Go's move list of the loaded file, oldest first, as ("B" | "W", x, y)."""
    session = subprocess.run([gnugo, "--mode", "gtp"], input=f"loadsgf {sgf_path}\nmove_history\nquit\n",
                             capture_output=True, text=True, timeout=60, check=True).stdout
    replies = session.split("\n\n")
    if not replies[0].startswith("= "):
        raise AssertionError("GNU Go refused the file: " + replies[0])
    history = re.findall(r"(black|white) (\S+)", replies[1])
    return [(colour[0].upper(), *slot_tool.gtp_to_point(vertex, lines)) for colour, vertex in reversed(history)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--igo-slot", required=True)
    parser.add_argument("--record", required=True, help="a record slot file the game wrote")
    parser.add_argument("--gnugo", help="the GNU Go program (default: gnugo on PATH or /usr/games/gnugo)")
    args = parser.parse_args()
    gnugo = find_gnugo(args.gnugo)
    if not gnugo:
        print("SKIPPED: GNU Go is not installed (scripts/install-deps.sh installs it)")
        return SKIPPED

    shown = slot_tool.show(args.igo_slot, args.record)
    lines = int(slot_tool.field(shown, "board size"))
    moves = slot_tool.moves(shown)
    if not moves:
        raise AssertionError("the saved record holds no moves to compare")

    work = tempfile.mkdtemp(prefix="igo-e2e-sgf-")
    game_sgf, printed_sgf = os.path.join(work, "game.sgf"), os.path.join(work, "printed.sgf")
    with open(game_sgf, "w", encoding="utf-8") as out:
        out.write(slot_tool.sgf(args.igo_slot, args.record))

    loaded = subprocess.run([gnugo, "-l", game_sgf, "--printsgf", printed_sgf], capture_output=True, text=True,
                            timeout=60)
    if loaded.returncode != 0:
        raise AssertionError(f"gnugo -l ended with {loaded.returncode}: {loaded.stderr}")
    with open(printed_sgf, encoding="utf-8") as printed:
        position, to_move = printed_position(printed.read(), lines)
    expected, _ = go_rules.replay(lines, moves)
    expected_to_move = go_rules.OTHER[moves[-1][0]]
    if position != expected or to_move != expected_to_move:
        raise AssertionError(f"GNU Go printed {position} with {to_move} to move; the moves {moves} make "
                             f"{expected} with {expected_to_move} to move")

    history = gnugo_history(gnugo, game_sgf, lines)
    if history != moves:
        raise AssertionError(f"GNU Go's move history {history} differs from the record's {moves}")
    shutil.rmtree(work)
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
