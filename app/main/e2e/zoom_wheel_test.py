"""Ctrl + mouse wheel on the board, with ピンチ chosen on the options screen: before any press on
the board, turning the wheel away enlarges the board toward the point under the pointer (that
point stays where it was, its neighbours move twice as far), turning it back restores the board,
and the next turn over another point enlarges toward that one."""

import sys

import board_play
import board_screen
import screens
from session import check

LINES = 9
FIRST, SECOND = (2, 3), (6, 5)

PLAY_MENU_SETTINGS = (360, 516)
OPTIONS_ZOOM_RIGHT = (604, 760)  # the values run なし -> 自動 -> ピンチ
OPTIONS_ZOOM_LABEL = ((205, 728, 515, 770), 34)
OPTIONS_BACK = (83, 60)


def choose_pinch_zoom(session):
    game = session.game
    game.click(*screens.TOOLBAR_MENU_BUTTON, settle=0.4)
    game.click(*PLAY_MENU_SETTINGS, settle=0)

    def zoom_reads(value):
        return lambda g, image: board_screen.label_text(g, image, OPTIONS_ZOOM_LABEL,
                                                        ["なし", "自動", "ピンチ"])[0] == value

    session.enter(zoom_reads("なし"), "the options screen with the default zoom", "options")
    for value in ("自動", "ピンチ"):
        game.click(*OPTIONS_ZOOM_RIGHT, settle=0)
        session.step(zoom_reads(value), f"zoom {value}", "options-" + value)
    game.click(*OPTIONS_BACK, settle=0)
    session.enter(board_screen.ready, "the board again", "board-pinch-zoom")


def line_down_at(game, image, x, y):
    """A vertical grid line crosses canvas (x, y), give or take two window pixels."""
    wx, wy = game.to_window(x, y)
    return any(sum(image.at(wx + dx, wy)) < 300 for dx in range(-2, 3))


def enlarged_toward(point, spacing):
    """The board shows `point` where it is at rest with the next column twice as far: a line
    through the point and two spacings away, none one spacing away (between two enlarged rows)."""
    x, y = screens.board_point(LINES, *point)
    side = 1 if point[0] < LINES // 2 else -1

    def shown(game, image):
        return line_down_at(game, image, x, y + spacing) and line_down_at(game, image, x + 2 * side * spacing, y + spacing) \
            and not line_down_at(game, image, x + side * spacing, y + spacing)
    return shown


def at_rest(point, spacing):
    x, y = screens.board_point(LINES, *point)

    def shown(game, image):
        return all(line_down_at(game, image, x + dx * spacing, y + spacing / 2) for dx in (-1, 0, 1))
    return shown


def wheel_zoom(session, args):
    game = session.game
    choose_pinch_zoom(session)
    spacing = screens.board_spacing(LINES)
    image = session.step(at_rest(FIRST, spacing), "the board at rest", "rest")
    check(not board_screen.stones(game, image, LINES), "the board is not empty")

    game.ctrl_wheel(*screens.board_point(LINES, *FIRST), 1)
    session.step(enlarged_toward(FIRST, spacing), f"the board enlarged toward {FIRST}", "enlarged-first")
    game.ctrl_wheel(*screens.board_point(LINES, *FIRST), -1)
    session.step(at_rest(FIRST, spacing), "the board restored", "restored")
    game.ctrl_wheel(*screens.board_point(LINES, *SECOND), 1)
    session.step(enlarged_toward(SECOND, spacing), f"the board enlarged toward {SECOND}", "enlarged-second")


if __name__ == "__main__":
    sys.exit(board_play.run_computer_game(LINES, wheel_zoom))
