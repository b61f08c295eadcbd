"""Dead stones corrected in the default control mode (マニュアル) by real clicks: a two-player game
opened from a record ends by two passes; the result toolbar tells how to correct; with the
picture taken off the board, ONE long press on a stone of the white wall marks all nine of its
stones dead while the button is still held, and the release changes nothing more; the result
button then shows the count with the corrections (Black 27 + 9 points + 9 prisoners)."""

import os
import sys

import board_screen
import finished_walls
from finished_walls import LINES, WHITE_WALL
from session import check

HINT = ("石を長押しで", "死活を修正")
HINT_CANDIDATES = [("石を長押しで", "カーソルで", "石をタップで"), ("死活を修正", "地を修正", "死活を確認")]


def check_hint(session, image):
    for line, candidates, expected in zip(board_screen.CORRECTION_HINT_LINES, HINT_CANDIDATES, HINT):
        shown, scores = board_screen.label_text(session.game, image, line, list(candidates))
        check(shown == expected, f"the hint line reads {shown!r}, expected {expected!r}: {scores}")


def correct_white_wall(session, args):
    game = session.game
    image = finished_walls.end_game(session)
    finished_walls.check_result(session, image, (27, 27))

    image = finished_walls.close_result_and_uncover(session)
    check_hint(session, image)
    before = finished_walls.owners(game, image)
    check(len(before) == 54 and not any(p in before for p in WHITE_WALL),
          f"the counted board marks {len(before)} points, the white wall among them: {before}")
    if args.docs:
        game.save_screenshot(os.path.join(args.docs, "board-correction-before.png"), image)

    finished_walls.mark_white_wall_dead(session)
    image = session.step(finished_walls.white_wall_dead, "the white wall still dead after the release", "released")
    after = finished_walls.owners(game, image)
    check(after == {**before, **{p: "B" for p in WHITE_WALL}}, f"after the long press the marks are {after}")
    if args.docs:
        game.save_screenshot(os.path.join(args.docs, "board-correction-after.png"), image)

    game.click(*board_screen.RESULT_AGAIN_BUTTON, settle=0)
    image = session.step(board_screen.result_shown, "the result of the corrected count", "result-again")
    finished_walls.check_result(session, image, (27 + 9 + 9, 27))
    game.click(*board_screen.RESULT_CLOSE_BUTTON, settle=0.4)


if __name__ == "__main__":
    sys.exit(finished_walls.run(correct_white_wall,
                                ("--docs", "folder for the README pictures: the count before and after")))
