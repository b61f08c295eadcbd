"""The game board screen seen from outside: where its controls are on the 720 x 1280 canvas, how
its windows are told apart, and how the stones, labels, territory marks and the hint stone are
read off the window's pixels (also where marks cover the stones' centres). Board points come
from screens.board_point."""

import text_match
import screens
from e2e_support import close_to

# Toolbar items; the play, replay and result layouts put different items on the same strip.
TOOLBAR_Y = 1108
PASS_BUTTON = (180, TOOLBAR_Y)
RESIGN_BUTTON = (300, TOOLBAR_Y)
TAKE_BACK_BUTTON = (420, TOOLBAR_Y)
HINT_BUTTON = (540, TOOLBAR_Y)
TERRITORY_BUTTON = (660, TOOLBAR_Y)
REPLAY_FIRST, REPLAY_PREV, REPLAY_NEXT, REPLAY_LAST = ((x, TOOLBAR_Y) for x in (210, 330, 450, 570))
RESULT_AGAIN_BUTTON = (230, TOOLBAR_Y)
RESULT_END_BUTTON = (418, TOOLBAR_Y)
# Right of the result items, two lines on correcting the count.
CORRECTION_HINT_LINES = (((520, 1070, 712, 1106), 24), ((520, 1110, 712, 1146), 24))

# The alert window: Yes and No, or OK alone.
ALERT_YES, ALERT_NO, ALERT_OK = (220, 740), (500, 740), (360, 740)
# The menus: play menu rows from the top, the other menu's rows from the top.
PLAY_MENU_CANCEL = (360, 724)
REPLAY_MENU_CONTINUE, REPLAY_MENU_SAVE, REPLAY_MENU_SETTINGS, REPLAY_MENU_CANCEL = \
    (360, 256), (360, 464), (360, 568), (360, 880)
RESULT_CLOSE_BUTTON = (360, 596)
SAVE_SCREEN_BACK = (83, 60)

# Labels: (left, top, right, bottom) on the canvas and the font size in canvas units.
ALERT_MESSAGE = ((80, 550, 640, 610), 40)
RESULT_SENTENCE = ((70, 406, 650, 466), 44)
RESULT_CLOSING = ((70, 488, 650, 530), 32)
BLACK_SCORE = ((205, 712, 335, 768), 46)
WHITE_SCORE = ((510, 712, 650, 768), 46)
TOP_CAPTURES = ((610, 80, 715, 135), 40)  # the computer's panel in a game against it
BOTTOM_CAPTURES = ((610, 970, 715, 1025), 40)
MOVE_COUNTER = ((24, 76, 86, 116), 40)
MOVE_COUNTER_TOTAL = ((110, 80, 170, 116), 30)

CREAM = (245, 237, 220)


def _window_box(game, box):
    left, top, right, bottom = box
    (wl, wt), (wr, wb) = game.to_window(left, top), game.to_window(right, bottom)
    return wl, wt, wr - wl, wb - wt


def _pixel_size(game, font):
    return int(font * game.scale + 0.5)


def label_text(game, image, label, candidates):
    """Which of `candidates` the label shows, with the scores of all of them."""
    box, font = label
    return text_match.best_text(image, _window_box(game, box), candidates, _pixel_size(game, font))


def label_number(game, image, label):
    box, font = label
    return text_match.read_number(image, _window_box(game, box), _pixel_size(game, font))


def item_enabled(game, image, item):
    """A toolbar button is lit (cream) when enabled and greyed when disabled or when the whole
    toolbar is dimmed; sampled above its text."""
    return min(game.pixel(image, item[0], item[1] - 36)) > 170


def alert_shown(game, image):
    return close_to(game.pixel(image, 360, 815), (235, 228, 212), 20) and \
        not close_to(game.pixel(image, 360, 320), CREAM, 40)


def result_shown(game, image):
    return close_to(game.pixel(image, 360, 320), (254, 246, 228), 20) and \
        close_to(game.pixel(image, *RESULT_CLOSE_BUTTON), (235, 220, 191), 25)


def board_unshaded(game, image):
    """Wood at the four corners of the board picture, where no stone or mark reaches: no menu,
    window or gallery picture over the board."""
    return all(screens.is_wood(game.pixel(image, x, y)) for x, y in ((8, 188), (712, 188), (8, 892), (712, 892)))


def ready(game, image):
    """The board in front, its menu button lit: no search running, nothing over the board."""
    return board_unshaded(game, image) and item_enabled(game, image, screens.TOOLBAR_MENU_BUTTON)


def _stone_colour(c):
    r, g, b = c
    if max(c) < 90:
        return "B"
    if min(c) > 150 and abs(r - b) < 25:  # grey-white even on a white stone's shaded side; wood is far warmer
        return "W"
    if screens.is_wood(c):
        return None
    return "?"


def stone_at(game, image, lines, point):
    """"B", "W", None for an empty point, "?" when the samples disagree (a stone half faded in).
    Samples at a third of the spacing from the centre, on the stone but clear of the last-move
    mark, a territory mark, the grid lines, the star dots and the gloss at a stone's upper left."""
    cx, cy = screens.board_point(lines, *point)
    w = screens.board_spacing(lines)
    found = {_stone_colour(game.pixel(image, cx + dx, cy + dy))
             for dx, dy in ((0.3 * w, 0.15 * w), (-0.3 * w, 0.15 * w), (0.15 * w, 0.3 * w))}
    return found.pop() if len(found) == 1 else "?"


def stones(game, image, lines):
    """{(x, y): "B" | "W" | "?"} for every point that is not plainly empty."""
    found = {}
    for y in range(lines):
        for x in range(lines):
            colour = stone_at(game, image, lines, (x, y))
            if colour:
                found[(x, y)] = colour
    return found


def _shade(c):
    r, g, b = c
    if max(c) < 90:
        return "dark"
    if min(c) > 200 and abs(r - b) < 30:
        return "light"
    return None


def territory_owner(game, image, lines, point, stone):
    """The owner a territory mark gives `point` ("B", "W" or None), given the stone shown there.
    The mark is a small square at the centre; it is sampled on three diagonals, clear of the grid
    lines, of a star point's dot and of the gloss at a stone's upper left."""
    cx, cy = screens.board_point(lines, *point)
    d = screens.board_spacing(lines) * 0.09
    shades = {_shade(game.pixel(image, cx + dx, cy + dy)) for dx, dy in ((d, d), (-d, d), (d, -d))}
    if len(shades) != 1:
        raise AssertionError(f"the mark at {point} is unclear: {shades}")
    shade = shades.pop()
    if stone == "B":
        return "W" if shade == "light" else None
    if stone == "W":
        return "B" if shade == "dark" else None
    return {"dark": "B", "light": "W", None: None}[shade]


def territory(game, image, lines, stones):
    """{(x, y): owner} of every marked point."""
    owners = {}
    for y in range(lines):
        for x in range(lines):
            owner = territory_owner(game, image, lines, (x, y), stones.get((x, y)))
            if owner:
                owners[(x, y)] = owner
    return owners


def blinking_points(game, images, lines):
    """Points that are wood in some of `images` and a stone's colour in others: a stone whose
    opacity changes, as the hint stone does."""
    found = set()
    for y in range(lines):
        for x in range(lines):
            seen = {stone_at(game, image, lines, (x, y)) for image in images}
            if None in seen and len(seen) > 1:
                found.add((x, y))
    return found


def result_sentence(margin):
    """The sentence for a margin in tenths of a point, positive when White wins."""
    if margin == 0:
        return "引き分けです。"
    winner = "白" if margin > 0 else "黒"
    points, half = abs(margin) // 10, abs(margin) % 10 == 5
    if half:
        return f"{winner}の半目勝ちです。" if points == 0 else f"{winner}の{points}目半勝ちです。"
    return f"{winner}の勝ちです。" if points == 0 else f"{winner}の{points}目勝ちです。"


def near_result_sentences(margin):
    """The sentence for `margin` and the ones a misread or miscount would give instead."""
    return {result_sentence(m) for m in (margin, -margin, margin + 10, margin - 10, margin + 5, margin - 5,
                                         margin + 100, margin - 100, 0)}
