"""A record file written here byte by byte (a 9-line two-stone handicap game whose fourth move
captures a stone) and placed as Slot_5.dat in a fresh data folder opens in the game as the game it
describes: the start position's stones, the moves, the capture, and Black (the player) to move."""

import argparse
import os
import shutil
import sys
import tempfile

import kifu_record
import screens
import slot_tool
from e2e_support import require_tools
from session import Session

LINES = 9
SLOT = 5
START_STONES = [("B", 6, 2), ("B", 2, 6)]
MOVES = [("W", 0, 0), ("B", 1, 0), ("W", 4, 4), ("B", 0, 1), ("W", 2, 2)]  # Black's 0,1 takes 0,0
POSITION = {(6, 2): "B", (2, 6): "B", (1, 0): "B", (0, 1): "B", (4, 4): "W", (2, 2): "W"}
NEXT_MOVE = (6, 6)


def handwritten_slot():
    record = kifu_record.game_record(
        "プレイヤー対こもれび（入門)", "2024-05-01 12:34:56", character=0, status=kifu_record.SS_ST_PLAY,
        setting=kifu_record.play_setting(kifu_record.SS_MAN, kifu_record.SS_COM, LINES, level=0, handicap=2,
                                         komi_tenths=0),
        moves=MOVES, start_stones=START_STONES)
    return kifu_record.sealed(record)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--igo", required=True)
    parser.add_argument("--igo-slot", required=True)
    parser.add_argument("--shots", help="folder for the screenshots of each step")
    args = parser.parse_args()
    require_tools()

    data_dir = tempfile.mkdtemp(prefix="igo-e2e-")
    slot_file = os.path.join(data_dir, f"Slot_{SLOT}.dat")
    with open(slot_file, "wb") as out:
        out.write(handwritten_slot())
    # The storage code reads the file as written: digest, moves, start position.
    shown = slot_tool.show(args.igo_slot, slot_file)
    if slot_tool.field(shown, "digest") != "matches" or slot_tool.moves(shown) != MOVES or \
            slot_tool.field(shown, "start position") != "2 stones":
        raise AssertionError("igo-slot reads the hand-written record differently:\n" + shown)

    session = Session(args.igo, args.shots)
    try:
        session.start(data_dir)
        image = session.open_record(SLOT)
        opened = screens.board_stones(session.game, image, LINES)
        if opened != POSITION:
            raise AssertionError(f"the opened record shows {opened}, it describes {POSITION}")
        session.play_black(LINES, opened, NEXT_MOVE, [])
        session.quit()
    finally:
        session.close()

    shutil.rmtree(data_dir)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    sys.exit(main())
