"""The menu's 設定 and back at the end of a game, after corrections, by real clicks: a two-player
game opened from a record ends by two passes; the white wall is marked dead and the neutral
point (4, 4) black's by long presses; the menu -> 設定 -> back brings the board back as a
replay: the counter reads the last move of the record, and from the first move to the last and
back the counter, the four step buttons and the stones follow every move with no territory or
correction mark anywhere."""

import sys

import board_screen
import finished_walls
import go_rules
import screens
from finished_walls import LINES, MOVES
from session import check

STEPS = (board_screen.REPLAY_FIRST, board_screen.REPLAY_PREV, board_screen.REPLAY_NEXT, board_screen.REPLAY_LAST)


def correct(session):
    game = session.game
    finished_walls.end_game(session)
    finished_walls.close_result_and_uncover(session)
    finished_walls.mark_white_wall_dead(session)
    finished_walls.long_press(session, (4, 4), lambda g, i: board_screen.ready(g, i) and board_screen.territory_owner(
        g, i, LINES, (4, 4), None) == "B", "(4, 4) marked black's by a long press", "neutral-marked")
    image = session.step(board_screen.ready, "the corrected board", "corrected")
    check(len(finished_walls.owners(game, image)) == 54 + 9 + 1, "the corrections are not all shown")


def to_settings_and_back(session):
    game = session.game
    game.click(*screens.TOOLBAR_MENU_BUTTON, settle=0.4)
    game.click(*board_screen.REPLAY_MENU_SETTINGS, settle=0)
    session.enter(screens.options_shown, "the options screen", "options")
    game.click(*screens.OPTIONS_BACK_BUTTON, settle=0)
    session.enter(board_screen.ready, "the board again", "back-on-board")


def at_move(session, n):
    """Waits for the replay at move `n`: counter, stones and no mark; then checks the four step
    buttons against the position."""
    count = len(MOVES)
    expected, _ = go_rules.replay(LINES, MOVES[:n])
    seen = {}

    def shown(game, image):
        if not board_screen.ready(game, image):
            return False
        seen["counter"] = (board_screen.label_number(game, image, board_screen.MOVE_COUNTER),
                           board_screen.label_number(game, image, board_screen.MOVE_COUNTER_TOTAL))
        seen["stones"] = board_screen.stones(game, image, LINES)
        return seen["counter"] == (n, count) and seen["stones"] == expected

    try:
        image = session.step(shown, f"the replay at move {n} of {count}", f"replay-{n}")
    except AssertionError as timeout:
        raise AssertionError(f"{timeout}; last seen counter {seen.get('counter')}, stones {seen.get('stones')}") \
            from None
    game = session.game
    marks = finished_walls.owners(game, image, expected)
    check(not marks, f"marks left at move {n}: {marks}")
    lit = tuple(board_screen.item_enabled(game, image, item) for item in STEPS)
    check(lit == (n > 0, n > 0, n < count, n < count), f"at move {n} of {count} the step buttons lit are {lit}")


def round_trip_replay(session, args):
    correct(session)
    to_settings_and_back(session)
    count = len(MOVES)
    at_move(session, count)
    session.game.click(*board_screen.REPLAY_FIRST, settle=0)
    at_move(session, 0)
    for n in range(1, count + 1):
        session.game.click(*board_screen.REPLAY_NEXT, settle=0)
        at_move(session, n)
    for n in range(count - 1, -1, -1):
        session.game.click(*board_screen.REPLAY_PREV, settle=0)
        at_move(session, n)
    session.game.click(*board_screen.REPLAY_LAST, settle=0)
    at_move(session, count)


if __name__ == "__main__":
    sys.exit(finished_walls.run(round_trip_replay))
