"""Record files written here byte by byte and placed in a fresh data folder open in the game as
the games they describe, one after another from the title screen. Two groups, each a test:

"against-computer", 9-line games with the player as Black:
  slot 4  the head entry counts more moves than are stored: opens with the stored ones;
  slot 5  a two-stone handicap game whose fourth move captures: start stones, moves, capture;
  slot 6  the third move lands on a stone: opens with the moves before it;
  slot 7  the computer is to move: it answers by itself.
  Where the player is to move, a tap places Black and the computer answers.
"other-kinds":
  slot 1  a two-player game on 19 lines: taps place White, then Black, and no computer answers;
  slot 25 a finished game on 13 lines, the last row of the list (reached by dragging it): opens for
          replay at its last move, where a tap places nothing.
"""

import argparse
import os
import shutil
import sys
import tempfile
import time
from dataclasses import dataclass, field

import board_screen
import kifu_record
import screens
import slot_tool
from e2e_support import require_tools
from session import Session

DATE = "2024-05-01 12:34:56"
COMPUTER_TITLE = "プレイヤー対こもれび（入門)"
QUIET_SECONDS = 1.5  # long enough for the computer at 入門 to answer if it were to


@dataclass
class Case:
    slot: int
    moves: list  # ("B" | "W", x, y) as stored
    position: dict  # the stones the opened record shows, {(x, y): colour}
    then: str  # what follows the open: "player", "computer", "two players" or "replay"
    lines: int = 9
    start_stones: list = field(default_factory=list)
    handicap: int = 0
    head_count: int = None  # the head entry's move count when it differs from the stored moves
    status: int = kifu_record.SS_ST_PLAY
    two_players: bool = False
    next_moves: list = field(default_factory=lambda: [(4, 6)])

    def slot_file(self):
        white = kifu_record.SS_MAN if self.two_players else kifu_record.SS_COM
        setting = kifu_record.play_setting(kifu_record.SS_MAN, white, self.lines, level=0, handicap=self.handicap,
                                           komi_tenths=0 if self.handicap else 65)
        title = "プレイヤー1対プレイヤー2" if self.two_players else COMPUTER_TITLE
        return kifu_record.sealed(kifu_record.game_record(
            title, DATE, character=0, status=self.status, setting=setting, moves=self.moves,
            start_stones=self.start_stones, head_count=self.head_count))


GROUPS = {
    "against-computer": [
        Case(4, moves=[("B", 2, 2), ("W", 6, 6), ("B", 2, 6), ("W", 6, 2)], head_count=9, then="player",
             position={(2, 2): "B", (6, 6): "W", (2, 6): "B", (6, 2): "W"}),
        Case(5, start_stones=[("B", 6, 2), ("B", 2, 6)], handicap=2,
             moves=[("W", 0, 0), ("B", 1, 0), ("W", 4, 4), ("B", 0, 1), ("W", 2, 2)], then="player",
             position={(6, 2): "B", (2, 6): "B", (1, 0): "B", (0, 1): "B", (4, 4): "W", (2, 2): "W"},
             next_moves=[(6, 6)]),
        Case(6, moves=[("B", 2, 2), ("W", 6, 6), ("B", 6, 6), ("W", 4, 4)], then="player",
             position={(2, 2): "B", (6, 6): "W"}),
        Case(7, moves=[("B", 2, 2), ("W", 6, 6), ("B", 2, 6)], then="computer",
             position={(2, 2): "B", (6, 6): "W", (2, 6): "B"}),
    ],
    "other-kinds": [
        Case(1, lines=19, two_players=True, moves=[("B", 3, 3), ("W", 15, 15), ("B", 3, 15)], then="two players",
             position={(3, 3): "B", (15, 15): "W", (3, 15): "B"}, next_moves=[(9, 9), (10, 10)]),
        Case(25, lines=13, status=kifu_record.SS_ST_GAMEOVER, then="replay",
             moves=[("B", 3, 3), ("W", 9, 9), ("B", -1, -1), ("W", -1, -1)],
             position={(3, 3): "B", (9, 9): "W"}, next_moves=[(6, 6)]),
    ],
}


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


def stays(session, lines, position, what):
    """No stone comes or goes for a while."""
    time.sleep(QUIET_SECONDS)
    shown = board_screen.stones(session.game, session.game.screenshot(), lines)
    if shown != position:
        raise AssertionError(f"{what}: the board changed to {shown} from {position}")


def tap_places(session, lines, position, point, colour):
    """A tap at `point` shows `colour` there and nothing else changes; returns the new position."""
    expected = {**position, point: colour}
    session.game.click(*screens.board_point(lines, *point), settle=0)
    session.step(lambda g, i: board_screen.ready(g, i) and board_screen.stones(g, i, lines) == expected,
                 f"{colour} at {point}", f"tap-{colour}")
    stays(session, lines, expected, f"after {colour} at {point}")
    return expected


def go_on(session, case, opened):
    lines = case.lines
    if case.then == "computer":
        session.computer_answers(lines, case.position, [])
    elif case.then == "player":
        session.play_black(lines, opened, case.next_moves[0], [])
    elif case.then == "two players":
        position = opened
        for point, colour in zip(case.next_moves, ("W", "B")):
            position = tap_places(session, lines, position, point, colour)
    elif case.then == "replay":
        image = session.game.screenshot()
        counter = (board_screen.label_number(session.game, image, board_screen.MOVE_COUNTER),
                   board_screen.label_number(session.game, image, board_screen.MOVE_COUNTER_TOTAL))
        if counter != (len(case.moves), len(case.moves)):
            raise AssertionError(f"the move counter reads {counter}, expected the last of {len(case.moves)}")
        session.game.click(*screens.board_point(lines, *case.next_moves[0]), settle=0)
        stays(session, lines, opened, "a tap in replay")


def open_case(session, case, used_slots):
    image = session.open_record(case.slot, used_slots)
    opened = board_screen.stones(session.game, image, case.lines)
    if case.then != "computer" and opened != case.position:
        raise AssertionError(f"it opens showing {opened}, it describes {case.position}")
    go_on(session, case, opened)
    session.leave_to_title(playing=case.then != "replay")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--igo", required=True)
    parser.add_argument("--igo-slot", required=True)
    parser.add_argument("--group", choices=sorted(GROUPS), required=True)
    parser.add_argument("--shots", help="folder for the screenshots of each step")
    args = parser.parse_args()
    require_tools()
    cases = GROUPS[args.group]

    data_dir = tempfile.mkdtemp(prefix="igo-e2e-")
    for case in cases:
        path = os.path.join(data_dir, f"Slot_{case.slot}.dat")
        with open(path, "wb") as out:
            out.write(case.slot_file())
        check_tool_reads(args.igo_slot, path, case)

    session = Session(args.igo, args.shots)
    try:
        session.start(data_dir)
        for case in cases:
            try:
                open_case(session, case, [c.slot for c in cases])
            except AssertionError as failure:
                raise AssertionError(f"slot {case.slot}: {failure}") from None
        session.quit()
    finally:
        session.close()

    shutil.rmtree(data_dir)
    print(f"{len(cases)} passed, 0 failed")


if __name__ == "__main__":
    sys.exit(main())
