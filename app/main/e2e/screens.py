"""Where the screens' controls are on the 720 x 1280 canvas, and how each screen is told apart."""

TITLE_GAME_BUTTON = (360, 690)
TITLE_KIFU_OPEN_BUTTON = (360, 805)
CHARACTER_SLOT_1 = (150, 240)
RULES_BOARD_RIGHT = (603, 447)
RULES_LEVEL_LEFT = (117, 916)
RULES_PLAY_BUTTON = (360, 1073)


def is_wood(c):
    r, g, b = c
    return r > 170 and 110 < g < 210 and b < 160 and r > b + 40


def is_header(c):
    r, g, b = c
    return 60 < r < 150 and 30 < g < 100 and b < 60


def is_red_button(c):
    r, g, b = c
    return r > 150 and g < 90 and b < 90


def title_shown(game, image):
    # The board picture of the title, and no loading panel over it.
    return is_wood(game.pixel(image, 250, 330)) and is_wood(game.pixel(image, 470, 520))


def character_select_shown(game, image):
    return is_header(game.pixel(image, 360, 100)) and not is_wood(game.pixel(image, 250, 330))


def rules_shown(game, image):
    return is_red_button(game.pixel(image, *RULES_PLAY_BUTTON))


def board_shown(game, image):
    # Wood across the board area, away from the lines.
    return all(is_wood(game.pixel(image, x, y)) for x, y in ((60, 250), (660, 250), (60, 780), (660, 780)))
