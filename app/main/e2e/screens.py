"""Where the screens' controls are on the 720 x 1280 canvas, and how each screen is told apart."""

from e2e_support import close_to

TITLE_CONTINUE_BUTTON = (360, 575)  # 続きから, shown only while a game is kept
TITLE_GAME_BUTTON = (360, 690)
TITLE_KIFU_OPEN_BUTTON = (360, 805)
CHARACTER_SLOT_1 = (150, 240)
RULES_BOARD_RIGHT = (603, 447)
RULES_LEVEL_LEFT = (117, 916)
RULES_PLAY_BUTTON = (360, 1073)
CHARACTER_TWO_PLAYER_BUTTON = (360, 1100)  # ふたりで対局
RULES_TWO_PLAYER_BOARD_RIGHT = (603, 291)  # the board row is the first row for two players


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
    # The board picture of the title (full size, or smaller beside 続きから), and no loading panel
    # over it.
    return is_wood(game.pixel(image, 250, 330)) and is_wood(game.pixel(image, 470, 420))


# Inside 続きから, where the full-size board picture shows wood between its lines.
_CONTINUE_PROBES = ((200, 560), (520, 580), (300, 610))


def continue_offered(game, image):
    return title_shown(game, image) and not any(is_wood(game.pixel(image, *p)) for p in _CONTINUE_PROBES)


def continue_not_offered(game, image):
    return title_shown(game, image) and sum(is_wood(game.pixel(image, *p)) for p in _CONTINUE_PROBES) >= 2


def character_select_shown(game, image):
    return is_header(game.pixel(image, 360, 100)) and not is_wood(game.pixel(image, 250, 330))


def rules_shown(game, image):
    return is_red_button(game.pixel(image, *RULES_PLAY_BUTTON))


# The options screen: the back arrow, and the control mode's value box (250, 916), lit once the
# screen has faded in.
OPTIONS_BACK_BUTTON = (83, 60)


def options_shown(game, image):
    return close_to(game.pixel(image, 250, 916), (235, 220, 191), 12)


def board_shown(game, image):
    # Wood across the board area, away from the lines.
    return all(is_wood(game.pixel(image, x, y)) for x, y in ((60, 250), (660, 250), (60, 780), (660, 780)))


# The board screen and its menu.
TOOLBAR_MENU_BUTTON = (60, 1108)
PLAY_MENU_SAVE_BUTTON = (360, 412)
PLAY_MENU_EXIT_BUTTON = (360, 620)
REPLAY_MENU_TITLE_BUTTON = (360, 776)  # タイトルへ, in the menu of every status but play
ALERT_YES_BUTTON = (220, 740)
ALERT_OK_BUTTON = (360, 740)
RULES_LEVEL_RIGHT = (603, 916)

# The record save and open screens share one layout.
KIFU_LIST_ACTION_BUTTON = (195, 1098)  # 保存 on the save screen, 開く on the open screen
KIFU_LIST_DELETE_BUTTON = (525, 1098)
KIFU_ROWS_IN_VIEW = 8
KIFU_ROW_PITCH = 100
KIFU_LIST_TOP, KIFU_LIST_BOTTOM = 210, 1010
KIFU_LIST_DRAG_UP = ((360, 960), (360, 260))  # moves the list 700 units toward its end


def alert_window_shown(game, image):
    """A confirmation or notice window of the screens' kit (600 x 380 at the centre) over a
    shaded screen."""
    return min(game.pixel(image, 360, 815)) > 200 and max(game.pixel(image, 30, 640)) < 130


def kifu_row(slot, offset=0):
    """Centre of the row of `slot` with the list moved up by `offset` units (0 at its top)."""
    y = KIFU_LIST_TOP + KIFU_ROW_PITCH * (slot + 0.5) - offset
    if not KIFU_LIST_TOP <= y - KIFU_ROW_PITCH / 2 <= KIFU_LIST_BOTTOM - KIFU_ROW_PITCH:
        raise ValueError(f"row {slot} is not in view with the list moved by {offset}")
    return 360, y


def kifu_list_shown(game, image):
    # The list's scroll thumb and the dark rim of its frame.
    thumb_r, thumb_g, thumb_b = game.pixel(image, 681, 300)
    rim_r, rim_g, rim_b = game.pixel(image, 20, 600)
    return 150 < thumb_r < 200 and thumb_r > thumb_b + 40 and rim_r < 130 and rim_b < 60


def kifu_row_selected(game, image, slot, offset=0):
    """Whether the row shows its highlight "Sel_bg" (a yellow card instead of a cream one)."""
    x, y = kifu_row(slot, offset)
    r, g, b = game.pixel(image, x + 300, y)
    return r > 220 and b < r - 60


def kifu_row_titled(game, image, slot, offset=0):
    """Whether the row's title label holds text: dark ink along the middle of its line."""
    _, y = kifu_row(slot, offset)
    ink = sum(1 for x in range(150, 560, 2) if max(game.pixel(image, x, y - 17)) < 120)
    return ink >= 8


# Board points: the board picture is 720 units wide with its top edge at y 180; the lattice is a
# border strip and then equal cells of a 1280-pixel picture.
_BOARD_TOP = 180
_BOARD_LATTICE = {9: (10, 140), 13: (16, 96), 19: (32, 64)}  # border, cell in picture pixels


def board_spacing(lines):
    return _BOARD_LATTICE[lines][1] * 720 / 1280


def board_point(lines, x, y):
    """Canvas position of point (x, y), 0-based from the top-left, on an N-line board."""
    border, cell = _BOARD_LATTICE[lines]
    margin = (border + cell / 2) * 720 / 1280
    spacing = board_spacing(lines)
    return margin + x * spacing, _BOARD_TOP + margin + y * spacing


# Character select: twelve picture buttons a page in a 3 x 4 grid, arrows below to page through.
CHARACTER_SLOTS = 12
CHARACTER_PAGE_RIGHT = (610, 1100)
_CHARACTER_GRID_FIRST, _CHARACTER_GRID_PITCH = (136, 240), 224
_EMPTY_CHARACTER_CARD = ((230, 219, 204), (204, 194, 184))  # the pale card and its silhouette


def character_slot(slot):
    """Centre of picture button `slot` (1 to 12) of the page."""
    column, row = (slot - 1) % 3, (slot - 1) // 3
    return _CHARACTER_GRID_FIRST[0] + _CHARACTER_GRID_PITCH * column, _CHARACTER_GRID_FIRST[1] + _CHARACTER_GRID_PITCH * row


def _unlike_empty_card(game, image, slot):
    """How many of 121 points across the slot's picture differ from the empty card's colours."""
    x, y = character_slot(slot)
    points = [game.pixel(image, x + dx, y + dy) for dx in range(-80, 81, 16) for dy in range(-80, 81, 16)]
    return sum(1 for colour in points
               if not any(all(abs(a - b) <= 30 for a, b in zip(colour, card)) for card in _EMPTY_CHARACTER_CARD))


def character_page_shows(characters):
    """Character select with the first `characters` slots showing a character's picture and the
    others the empty card (a character's picture differs from the card at more than a third of
    its points, the card at none)."""
    def shows(game, image):
        if not character_select_shown(game, image):
            return False
        unlike = [_unlike_empty_card(game, image, slot) for slot in range(1, CHARACTER_SLOTS + 1)]
        return all(n > 40 for n in unlike[:characters]) and all(n <= 5 for n in unlike[characters:])
    return shows
