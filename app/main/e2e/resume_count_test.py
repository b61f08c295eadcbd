"""A game killed while it is counted goes on being counted. A two-player game opened from a record
ends by two passes; with the picture taken off the board the white wall is marked dead by a long
press, and the game is killed with SIGKILL once the kept count (slot 110) holds the correction. The
game started again offers 続きから, which opens the count as it stood: the result toolbar with the
picture, the white wall still dead under it, and the result counting it (Black 27 + 9 + 9). Showing
the result ends the game: both kept slots are deleted."""

import os
import sys
import time

import board_screen
import finished_walls
from finished_walls import LINES, WHITE_WALL
from resume_test import continue_from_title, kill
from session import check

KEPT_GAME = "Slot_109.dat"
KEPT_COUNT = "Slot_110.dat"
# The count slot: the board size, the 361 points of the position, the 361 owners, the digest.
OWNERS_AT = 1 + 361
SS_BLACK = 2


def kept_owner(data, point):
    x, y = point
    return data[OWNERS_AT + y * 19 + x]


def wait_until_count_kept(session):
    """Polls the count slot until it holds the white wall dead (it is written on a thread of its own)."""
    path = os.path.join(session.data_dir, KEPT_COUNT)
    deadline = time.time() + 20
    while time.time() < deadline:
        if os.path.exists(path):
            with open(path, "rb") as kept:
                data = kept.read()
            if len(data) == OWNERS_AT + 361 + 16 and all(kept_owner(data, p) == SS_BLACK for p in WHITE_WALL):
                return
        time.sleep(0.02)
    raise AssertionError("the kept count never held the white wall dead")


def wait_until_deleted(session, names):
    deadline = time.time() + 20
    while time.time() < deadline:
        if not any(os.path.exists(os.path.join(session.data_dir, n)) for n in names):
            return
        time.sleep(0.02)
    raise AssertionError(f"still kept after the result was shown: {names}")


def killed_during_the_count(session, args):
    finished_walls.end_game(session)
    check(os.path.exists(os.path.join(session.data_dir, KEPT_GAME)), "the game is not kept after two passes")
    finished_walls.close_result_and_uncover(session)
    finished_walls.mark_white_wall_dead(session)
    session.step(finished_walls.white_wall_dead, "the white wall dead after the release", "corrected")
    wait_until_count_kept(session)
    kill(session)

    continue_from_title(session)
    game = session.game
    image = session.enter(lambda g, i: board_screen.item_enabled(g, i, board_screen.RESULT_END_BUTTON)
                          and not board_screen.board_unshaded(g, i), "the count with its picture", "resumed-count")
    if args.docs:
        game.save_screenshot(os.path.join(args.docs, "board-count-resumed.png"), image)
    finished_walls.long_press(session, (0, 0), board_screen.ready, "the counted board under a long press",
                              "resumed-uncovered")
    image = session.step(finished_walls.white_wall_dead, "the white wall still dead after the restart",
                         "resumed-dead")
    owners = finished_walls.owners(game, image)
    check(len(owners) == 54 + len(WHITE_WALL), f"the resumed count marks {len(owners)} points: {owners}")

    game.click(*board_screen.RESULT_AGAIN_BUTTON, settle=0)
    image = session.step(board_screen.result_shown, "the result of the resumed count", "resumed-result")
    finished_walls.check_result(session, image, (27 + 9 + 9, 27))
    wait_until_deleted(session, (KEPT_GAME, KEPT_COUNT))
    game.click(*board_screen.RESULT_CLOSE_BUTTON, settle=0.4)


if __name__ == "__main__":
    sys.exit(finished_walls.run(killed_during_the_count, ("--docs", "folder for the picture of the resumed count")))
