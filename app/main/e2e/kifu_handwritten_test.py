"""Record files written here byte by byte and placed in a fresh data folder open in the game as
the games they describe, one after another from the title screen:
  slot 4  a record whose head entry counts more moves than it stores opens with the stored ones;
  slot 5  a two-stone handicap game whose fourth move captures opens with its start stones, its
          moves and the capture;
  slot 6  a record whose third move lands on a stone opens with the moves before it;
  slot 7  a record with the computer to move opens and the computer answers by itself.
Where the player (Black) is to move, a tap places a stone and the computer answers."""

import argparse
import os
import shutil
import sys
import tempfile
from dataclasses import dataclass, field

import board_screen
import kifu_record
import slot_tool
from e2e_support import require_tools
from session import Session

LINES = 9
DATE = "2024-05-01 12:34:56"
TITLE = "プレイヤー対こもれび（入門)"


@dataclass
class Case:
    slot: int
    moves: list  # ("B" | "W", x, y) as stored
    position: dict  # the stones the opened record shows, {(x, y): colour}
    start_stones: list = field(default_factory=list)
    handicap: int = 0
    head_count: int = None  # the head entry's move count when it differs from the stored moves
    computer_to_move: bool = False
    next_move: tuple = (4, 6)

    def slot_file(self):
        setting = kifu_record.play_setting(kifu_record.SS_MAN, kifu_record.SS_COM, LINES, level=0,
                                           handicap=self.handicap, komi_tenths=0 if self.handicap else 65)
        return kifu_record.sealed(kifu_record.game_record(
            TITLE, DATE, character=0, status=kifu_record.SS_ST_PLAY, setting=setting, moves=self.moves,
            start_stones=self.start_stones, head_count=self.head_count))


CASES = [
    Case(4, moves=[("B", 2, 2), ("W", 6, 6), ("B", 2, 6), ("W", 6, 2)], head_count=9,
         position={(2, 2): "B", (6, 6): "W", (2, 6): "B", (6, 2): "W"}),
    Case(5, start_stones=[("B", 6, 2), ("B", 2, 6)], handicap=2,
         moves=[("W", 0, 0), ("B", 1, 0), ("W", 4, 4), ("B", 0, 1), ("W", 2, 2)],
         position={(6, 2): "B", (2, 6): "B", (1, 0): "B", (0, 1): "B", (4, 4): "W", (2, 2): "W"},
         next_move=(6, 6)),
    Case(6, moves=[("B", 2, 2), ("W", 6, 6), ("B", 6, 6), ("W", 4, 4)],
         position={(2, 2): "B", (6, 6): "W"}),
    Case(7, moves=[("B", 2, 2), ("W", 6, 6), ("B", 2, 6)], computer_to_move=True,
         position={(2, 2): "B", (6, 6): "W", (2, 6): "B"}),
]


def check_tool_reads(igo_slot, path, case):
    """The storage code reads each file as written: digest, stored moves, start position."""
    shown = slot_tool.show(igo_slot, path)
    ok = slot_tool.field(shown, "digest") == "matches" and \
        slot_tool.field(shown, "start position") == f"{len(case.start_stones)} stones"
    if case.head_count is None:
        ok = ok and slot_tool.moves(shown) == case.moves
    else:
        ok = ok and f"moves: {len(case.moves)} (head entry counts {case.head_count})" in shown
    if not ok:
        raise AssertionError(f"igo-slot reads the record of slot {case.slot} differently:\n{shown}")


def open_case(session, case):
    image = session.open_record(case.slot, used_slots=[c.slot for c in CASES])
    moves = []
    if case.computer_to_move:
        session.computer_answers(LINES, case.position, moves)
    else:
        opened = board_screen.stones(session.game, image, LINES)
        if opened != case.position:
            raise AssertionError(f"it opens showing {opened}, it describes {case.position}")
        session.play_black(LINES, opened, case.next_move, moves)
    session.leave_to_title()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--igo", required=True)
    parser.add_argument("--igo-slot", required=True)
    parser.add_argument("--shots", help="folder for the screenshots of each step")
    args = parser.parse_args()
    require_tools()

    data_dir = tempfile.mkdtemp(prefix="igo-e2e-")
    for case in CASES:
        path = os.path.join(data_dir, f"Slot_{case.slot}.dat")
        with open(path, "wb") as out:
            out.write(case.slot_file())
        check_tool_reads(args.igo_slot, path, case)

    session = Session(args.igo, args.shots)
    try:
        session.start(data_dir)
        for case in CASES:
            try:
                open_case(session, case)
            except AssertionError as failure:
                raise AssertionError(f"slot {case.slot}: {failure}") from None
        session.quit()
    finally:
        session.close()

    shutil.rmtree(data_dir)
    print(f"{len(CASES)} passed, 0 failed")


if __name__ == "__main__":
    sys.exit(main())
