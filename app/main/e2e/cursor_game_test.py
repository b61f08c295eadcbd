"""A 9-line game against the computer in the cursor control mode, chosen on the options screen
from the board's menu. Stones are placed by real drags: while the button is held the red
cross-hair stands two rows above the finger, and the release places the stone there, not under
the finger. After two passes a release on the board corrects the territory point by point: the
mark of the released point steps on (none, black, white, none), and the result button scores
the corrected territory."""

import sys

import board_play
import board_screen
import screens
from session import check

LINES = 9
ROWS_ABOVE_FINGER = 2  # on 9 lines the cross-hair's row is the finger's row less two
TARGETS = [(2, 2), (6, 2), (4, 4), (2, 6)]

PLAY_MENU_SETTINGS = (360, 516)
OPTIONS_CONTROL_VALUE = (360, 916)  # a tap steps タッチ -> カーソル -> マニュアル -> タッチ
OPTIONS_CONTROL_LABEL = ((205, 884, 515, 926), 34)
CURSOR_RED = (200, 60, 45)
MARK_CYCLE = {None: "B", "B": "W", "W": None}


def choose_cursor_mode(session):
    game = session.game
    game.click(*screens.TOOLBAR_MENU_BUTTON, settle=0.4)
    game.click(*PLAY_MENU_SETTINGS, settle=0)

    def control_reads(value):
        def shown(g, image):
            # Faded in (the value box at its full colour, so taps reach it) and showing `value`.
            return screens.options_shown(g, image) and \
                board_screen.label_text(g, image, OPTIONS_CONTROL_LABEL, ["タッチ", "カーソル", "マニュアル"])[0] == value
        return shown

    session.step(control_reads("マニュアル"), "the options screen with the default control mode", "options")
    for value in ("タッチ", "カーソル"):
        game.click(*OPTIONS_CONTROL_VALUE, settle=0)
        session.step(control_reads(value), f"control mode {value}", "options-" + value)
    game.click(*screens.OPTIONS_BACK_BUTTON, settle=0)
    session.enter(board_screen.ready, "the board again", "board-cursor-mode")


def red(game, image, x, y):
    r, g, b = game.pixel(image, x, y)
    return r > 170 and g < 110 and b < 100


def cross_hair_at(game, image, point):
    """The red lines cross at `point`: the horizontal one half a spacing to the right of it, the
    vertical one half a spacing below it."""
    x, y = screens.board_point(LINES, *point)
    half = screens.board_spacing(LINES) / 2
    return red(game, image, x + half, y) and red(game, image, x, y + half)


def cursor_release(session, point):
    """A drag from the board's top row to two rows below `point`, with the cross-hair checked
    at `point` (and the point still empty) while the button is held, then the release."""
    game = session.game
    finger = screens.board_point(LINES, point[0], point[1] + ROWS_ABOVE_FINGER)
    start = screens.board_point(LINES, point[0], 0)
    game.press(*start)
    game.drag_to(start, finger)
    try:
        image = session.step(lambda g, i: cross_hair_at(g, i, point), f"the cross-hair at {point}", "cross-hair")
        check(board_screen.stone_at(game, image, LINES, point) is None, f"{point} is taken before the release")
    finally:
        game.release(settle=0)


def correct_one_point(session, image):
    """From the result window in `image`: one release on an empty point steps its mark; the
    result button then scores the change."""
    game = session.game
    black = board_screen.label_number(game, image, board_screen.BLACK_SCORE)
    white = board_screen.label_number(game, image, board_screen.WHITE_SCORE)
    game.click(*board_screen.RESULT_CLOSE_BUTTON, settle=0.4)
    game.click(*screens.TOOLBAR_MENU_BUTTON, settle=0.4)
    game.click(*board_screen.REPLAY_MENU_CANCEL, settle=0)
    image = session.step(board_screen.ready, "the counted board", "counted")
    stones = board_screen.stones(game, image, LINES)
    owners = board_screen.territory(game, image, LINES, stones)
    point = next(p for p in ((x, y) for y in range(LINES - ROWS_ABOVE_FINGER) for x in range(LINES))
                 if p not in stones)
    before = owners.get(point)
    cursor_release(session, point)
    session.step(lambda g, i: board_screen.ready(g, i) and board_screen.territory_owner(
        g, i, LINES, point, None) == MARK_CYCLE[before], f"the mark at {point} after {before}", "corrected")

    game.click(*board_screen.RESULT_AGAIN_BUTTON, settle=0)
    image = session.step(board_screen.result_shown, "the result of the corrected territory", "result-again")
    delta = {"B": (1, 0), "W": (0, 1), None: (0, 0)}
    expected = (black - delta[before][0] + delta[MARK_CYCLE[before]][0],
                white - delta[before][1] + delta[MARK_CYCLE[before]][1])
    shown = (board_screen.label_number(game, image, board_screen.BLACK_SCORE),
             board_screen.label_number(game, image, board_screen.WHITE_SCORE))
    check(shown == expected, f"after {point} went from {before} to {MARK_CYCLE[before]} the scores are {shown}, "
          f"expected {expected} from {black}-{white}")


def cursor_game_then_correction(session, args):
    choose_cursor_mode(session)
    play = board_play.ComputerGame(session, LINES, place=lambda point: cursor_release(session, point))
    play.play_points(TARGETS)
    correct_one_point(session, play.pass_until_over())


if __name__ == "__main__":
    sys.exit(board_play.run_computer_game(LINES, cursor_game_then_correction))
