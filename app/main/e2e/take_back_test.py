"""待った against the computer on 9 lines: the button is greyed before the first move; after three
moves a take-back removes the player's last move and the computer's reply, the board shows the
position before them, play goes on from there, and the record saved through the menu holds the
moves without the two taken back."""

import os
import sys

import board_play
import board_screen
import go_rules
import screens
import slot_tool
from session import check

LINES = 9
POINTS = [(2, 2), (6, 6), (2, 6)]
AFTER = (6, 2)
SLOT = 0


def take_back_then_save(session, args):
    game = session.game
    check(not board_screen.item_enabled(game, game.screenshot(), board_screen.TAKE_BACK_BUTTON),
          "待った is lit before the first move")
    play = board_play.ComputerGame(session, LINES)
    play.play_points(POINTS)
    kept = play.moves[:-2]
    before, _ = go_rules.replay(LINES, kept)

    game.click(*board_screen.TAKE_BACK_BUTTON, settle=0)
    image = session.step(lambda g, i: board_screen.ready(g, i) and board_screen.stones(g, i, LINES) == before,
                         f"the position before {play.moves[-2:]}", "taken-back")
    captures = (board_screen.label_number(game, image, board_screen.BOTTOM_CAPTURES),
                board_screen.label_number(game, image, board_screen.TOP_CAPTURES))
    _, prisoners = go_rules.replay(LINES, kept)
    check(captures == (prisoners["B"], prisoners["W"]), f"captures shown {captures}, the moves make {prisoners}")

    play.moves, play.stones = kept, before
    play.play_points([AFTER])
    game.click(*screens.TOOLBAR_MENU_BUTTON, settle=0.4)
    game.click(*screens.PLAY_MENU_SAVE_BUTTON, settle=0)
    session.save_into_slot(SLOT)
    session.quit()
    recorded = slot_tool.moves(slot_tool.show(args.igo_slot, os.path.join(session.data_dir, f"Slot_{SLOT}.dat")))
    check(recorded == play.moves, f"the record holds {recorded}, expected {play.moves}")


if __name__ == "__main__":
    sys.exit(board_play.run_computer_game(LINES, take_back_then_save))
