"""The rules screen in the real window: the board row's picture of each board size, found on the
screen beside its name, shows every line of that board (a row of pixels between two lines crosses
all the lines of the other direction, each as a dark run of its own)."""

import sys

import screens
import text_match
from session import Session, check, test_arguments

VALUE_BOX = (196, 416, 505, 480)  # inside the board row's value box on the canvas, off its rim
NAME_FONT = 40
NAMES = {9: "9路盤", 13: "13路盤", 19: "19路盤"}
INK_BRIGHTNESS = 110


def dark(image, x, y):
    return sum(image.at(x, y)) / 3 < INK_BRIGHTNESS


def paper(image, x, y):
    r, g, b = image.at(x, y)
    return min(r, g, b) > 215 and r - b < 20


def icon_box(game, image):
    """The window pixels of the board picture: from the first wood pixel met along the value
    box's middle row, and along the picture's middle column, to the box's pale paper."""
    left, top = game.to_window(VALUE_BOX[0], VALUE_BOX[1])
    right, bottom = game.to_window(VALUE_BOX[2], VALUE_BOX[3])
    middle = (top + bottom) // 2
    x0 = next(x for x in range(left, right) if screens.is_wood(image.at(x, middle)))
    x1 = next(x for x in range(x0, right) if paper(image, x, middle))
    centre = (x0 + x1) // 2
    y0 = next(y for y in range(middle, top, -1) if paper(image, centre, y)) + 1
    y1 = next(y for y in range(middle, bottom) if paper(image, centre, y))
    return x0 + 1, y0 + 1, x1 - 1, y1 - 1  # less a pixel of smoothed rim each side


def name_beside(game, image, box):
    """The board name written to the right of the picture at `box`, or None. The value box is
    shaded, so the text's ink is its darkness rather than its distance from one background."""
    right, _ = game.to_window(VALUE_BOX[2], VALUE_BOX[3])
    x0, y0, x1, y1 = box
    region = image.crop(x1 + 3, y0, right - x1 - 3, y1 - y0)
    ink = text_match.Ink(region.width, region.height,
                         [1 - sum(region.at(x, y)) / 765 for y in range(region.height) for x in range(region.width)])
    shown = ink.trimmed()
    size = int(NAME_FONT * game.scale + 0.5)
    score, name = max((text_match.similarity(shown, text_match.drawn_ink(n, size)), n) for n in NAMES.values())
    return name if score > 0.85 else None


def most_lines_crossed(image, box, along_rows):
    x0, y0, x1, y1 = box
    most = 0
    for outer in (range(y0, y1) if along_rows else range(x0, x1)):
        runs, in_run = 0, False
        for inner in (range(x0, x1) if along_rows else range(y0, y1)):
            d = dark(image, inner, outer) if along_rows else dark(image, outer, inner)
            runs += d and not in_run
            in_run = d
        most = max(most, runs)
    return most


def main():
    args = test_arguments()
    session = Session(args.igo, args.shots)
    try:
        session.start()
        game = session.game
        game.click(*screens.TITLE_GAME_BUTTON)
        session.enter(screens.character_select_shown, "character select", "characters")
        game.click(*screens.CHARACTER_SLOT_1)
        session.enter(screens.rules_shown, "the rules screen", "rules")
        for lines in (19, 9, 13):  # a fresh data folder starts at 19; the arrow steps 9, 13, 19
            image = session.step(lambda g, i: name_beside(g, i, icon_box(g, i)) == NAMES[lines], NAMES[lines],
                                 f"rules-{lines}")
            box = icon_box(game, image)
            crossed = (most_lines_crossed(image, box, True), most_lines_crossed(image, box, False))
            check(crossed == (lines, lines), f"the {lines}-line picture {box} shows {crossed} lines across and down")
            game.click(*screens.RULES_BOARD_RIGHT, settle=0)
        session.quit()
    finally:
        session.close()
    print("1 passed, 0 failed")


if __name__ == "__main__":
    sys.exit(main())
