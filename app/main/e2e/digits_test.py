"""Digits on the board screen in the real window: both アゲハマ counts read 0 at the start of a
game, and that zero is the open one of the digit font, not the slashed zero of the Japanese font
(it matches the former clearly better)."""

import sys

import board_play
import board_screen
import text_match
from session import check

LINES = 9


def zero_glyph(game, image, label):
    box, _ = label
    (left, top), (right, bottom) = game.to_window(box[0], box[1]), game.to_window(box[2], box[3])
    glyphs = text_match.screen_ink(image, (left, top, right - left, bottom - top)).trimmed().glyphs()
    check(len(glyphs) == 1, f"{len(glyphs)} glyphs where the count 0 should be")
    return glyphs[0]


def open_zeros(session, args):
    game = session.game
    image = session.step(board_screen.ready, "the new game's board", "digits")
    for label in (board_screen.TOP_CAPTURES, board_screen.BOTTOM_CAPTURES):
        check(board_screen.label_number(game, image, label) == 0, f"the captures at {label[0]} do not read 0")
        size = int(label[1] * game.scale + 0.5)
        shown = zero_glyph(game, image, label)
        open_zero = text_match.similarity(shown, text_match.drawn_ink("0", size, text_match.digit_font_file()))
        slashed = text_match.similarity(shown, text_match.drawn_ink("0", size, text_match.font_file()))
        print(f"the zero at {label[0]}: {open_zero:.3f} like the open zero, {slashed:.3f} like the slashed one")
        check(open_zero > 0.9 and open_zero > slashed + 0.05,
              f"the zero at {label[0]} matches the open zero {open_zero:.3f}, the slashed one {slashed:.3f}")


if __name__ == "__main__":
    sys.exit(board_play.run_computer_game(LINES, open_zeros))
