"""Two players on one device, started from the title by clicks: 対局する -> ふたりで対局 on character
select -> the rules screen in its two-player form -> 9 lines -> the board. Black and White play by
clicks, then both pass: the result window shows the count of the board (checked as against the
computer), the record saved through the menu names two human players and holds the moves, the
kept game is gone, and no opponent's picture gained progress."""

import glob
import os
import shutil
import sys

import board_screen
import computer_game_test
import screens
import slot_tool
from session import Session, check, test_arguments

LINES = 9
MOVES = [("B", 2, 2), ("W", 6, 6), ("B", 2, 6), ("W", 6, 2), ("B", 4, 4), ("W", 5, 4)]
PASSES = [("B", -1, -1), ("W", -1, -1)]


def new_two_player_game(session):
    game = session.game
    game.click(*screens.TITLE_GAME_BUTTON)
    session.enter(screens.character_select_shown, "character select", "characters")
    game.click(*screens.CHARACTER_TWO_PLAYER_BUTTON)
    session.enter(screens.rules_shown, "the rules screen for two players", "rules")
    game.click(*screens.RULES_TWO_PLAYER_BOARD_RIGHT)  # 19 lines -> 9 lines
    game.click(*screens.RULES_PLAY_BUTTON)
    session.enter(board_screen.ready, "the empty 9-line board", "board")


def play_both_sides(session, docs):
    game, stones = session.game, {}
    for colour, x, y in MOVES:
        game.click(*screens.board_point(LINES, x, y), settle=0)
        stones[(x, y)] = colour
        image = session.step(lambda g, i: board_screen.ready(g, i) and board_screen.stones(g, i, LINES) == stones,
                             f"{colour} at {(x, y)}", f"move-{len(stones)}")
    if docs:
        game.save_screenshot(os.path.join(docs, "board-two-players.png"), image)
    game.click(*board_screen.PASS_BUTTON, settle=0)
    session.step(lambda g, i: board_screen.ready(g, i) and board_screen.stones(g, i, LINES) == stones,
                 "Black's pass", "black-passed")
    game.click(*board_screen.PASS_BUTTON, settle=0)
    return session.step(board_screen.result_shown, "the result after both passed", "result")


def main():
    args = test_arguments(("--docs", "folder for the picture of a two-player game"))
    session = Session(args.igo, args.shots)
    try:
        session.start()
        new_two_player_game(session)
        image = play_both_sides(session, args.docs)
        computer_game_test.read_result(session.game, image)
        computer_game_test.territory_after_the_result(session)
        computer_game_test.save_record(session)
        session.quit()
    finally:
        session.close()

    shown = slot_tool.show(args.igo_slot, os.path.join(session.data_dir, f"Slot_{computer_game_test.SLOT}.dat"))
    for name, value in (("title", "プレイヤー1対プレイヤー2"), ("black", "human"), ("white", "human"),
                        ("board size", "9"), ("character", "-1")):
        check(slot_tool.field(shown, name) == value, f"the record's {name}: {slot_tool.field(shown, name)}")
    check(slot_tool.moves(shown) == MOVES + PASSES, f"the record holds {slot_tool.moves(shown)}")
    check(not os.path.exists(os.path.join(session.data_dir, "Slot_109.dat")), "the ended game is still kept")
    progress = glob.glob(os.path.join(session.data_dir, "Slot_6[0-9][0-9].dat"))
    check(not progress, f"a two-player game kept gallery progress: {progress}")
    shutil.rmtree(session.data_dir, ignore_errors=True)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    sys.exit(main())
