"""The real game from a fresh data folder: the pack installs, then title -> character select ->
rules (board size and level changed) -> PLAY shows the board; the settings file holds the choices."""

import argparse
import subprocess
import sys

import screens
from e2e_support import Game, VirtualDisplay, require_tools


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--igo", required=True)
    parser.add_argument("--igo-slot", required=True)
    parser.add_argument("--shots", help="folder for the screenshots of each step")
    args = parser.parse_args()
    require_tools()

    display = VirtualDisplay()
    game = Game(args.igo, display)
    try:
        def step(check, what, name):
            game.wait_for_screen(check, what)
            if args.shots:
                game.save_screenshot(f"{args.shots}/{name}.png")

        step(screens.title_shown, "the title screen after the pack installed", "01-title")
        game.click(*screens.TITLE_GAME_BUTTON)
        step(screens.character_select_shown, "character select", "02-characters")
        game.click(*screens.CHARACTER_SLOT_1)
        step(screens.rules_shown, "the rules screen", "03-rules")
        game.click(*screens.RULES_BOARD_RIGHT)   # 19 lines -> 9 lines
        game.click(*screens.RULES_LEVEL_LEFT)    # 二段 -> 初段
        game.click(*screens.RULES_PLAY_BUTTON)
        step(screens.board_shown, "the game board", "04-board")
    finally:
        game.close()
        display.close()

    shown = subprocess.run([args.igo_slot, "show", f"{game.data_dir}/Slot_108.dat"],
                           capture_output=True, text=True, check=True).stdout
    for expected in ("digest: matches", "s_nBoardID: 0 (9 lines)", "s_nLevel: 6 (初段)",
                     "s_nGameType: 0 (COM_MAN"):
        if expected not in shown:
            print(shown)
            raise AssertionError("slot 108 lacks: " + expected)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    sys.exit(main())
