"""A game against the computer survives being killed. On 9 lines at 2級 (a search of about a second),
the game is killed with SIGKILL once between moves and once during the computer's search; each time
the game started again offers 続きから on the title, which opens the board exactly where the game
stood: its stones, and the record kept in slot 109 read with igo-slot, with the computer thinking
when it was its turn. Leaving the game through the menu deletes the slot, and the title stops
offering it."""

import os
import shutil
import sys
import time

import board_play
import board_screen
import screens
import slot_tool
from session import Session, check, test_arguments

LINES = 9
LEVEL = 4  # 2級
KEPT = "Slot_109.dat"
OPENING = [(2, 2), (6, 6)]
LATER = [(2, 6), (6, 2), (4, 4), (4, 2), (2, 4)]


def kept_record(args, session):
    path = os.path.join(session.data_dir, KEPT)
    return slot_tool.show(args.igo_slot, path) if os.path.exists(path) else None


def wait_until_kept(args, session, moves):
    """Polls slot 109 until it holds `moves` (it is written on a thread of its own)."""
    deadline = time.time() + 20
    while time.time() < deadline:
        shown = kept_record(args, session)
        if shown and slot_tool.moves(shown) == moves:
            return shown
        time.sleep(0.02)
    raise AssertionError(f"slot 109 does not hold {moves}:\n{kept_record(args, session)}")


def kill(session):
    """SIGKILL: nothing of the game runs after it."""
    game, session.game = session.game, None
    game.process.kill()
    game.process.wait(timeout=10)
    game.close()


def continue_from_title(session, docs=None):
    session.start(session.data_dir)
    image = session.step(screens.continue_offered, "続きから on the title", "continue-offered")
    if docs:
        session.game.save_screenshot(os.path.join(docs, "title-continue.png"), image)
    session.game.click(*screens.TITLE_CONTINUE_BUTTON, settle=0)


def check_kept_game(shown):
    for name, value in (("status", "4 "), ("black", "human"), ("white", "computer (2級)"),
                        ("board size", "9"), ("komi", "6.5"), ("level", "4 ")):
        check(slot_tool.field(shown, name).startswith(value), f"slot 109 {name}: {slot_tool.field(shown, name)}")


def killed_between_moves(session, args, play):
    play.play_points(OPENING)
    wait_until_kept(args, session, play.moves)
    kill(session)
    continue_from_title(session, args.docs)
    session.enter(lambda g, i: board_screen.ready(g, i) and board_screen.stones(g, i, LINES) == play.stones,
                  f"the board at {play.stones}", "resumed")
    check_kept_game(wait_until_kept(args, session, play.moves))


def killed_during_the_search(session, args, play):
    point = next(p for p in LATER if p not in play.stones)
    session.game.click(*screens.board_point(LINES, *point), settle=0)
    moves = play.moves + [("B", *point)]
    wait_until_kept(args, session, moves)
    session.game.wait_for(lambda g, i: not board_screen.ready(g, i), "the busy overlay", timeout=5, poll=0.02)
    kill(session)
    # Killed before the computer's reply was taken: the kept game still ends with the player's move.
    check(slot_tool.moves(kept_record(args, session)) == moves, "the computer's reply came before the kill")
    continue_from_title(session)
    # The board opens with the player's move and the computer thinks at once.
    stones = session.computer_answers(LINES, {**play.stones, point: "B"}, moves)
    play.moves, play.stones = moves, stones
    check_kept_game(wait_until_kept(args, session, play.moves))


def main():
    args = test_arguments(("--docs", "folder for the title's picture with 続きから"))
    session = Session(args.igo, args.shots)
    try:
        session.start()
        session.step(screens.continue_not_offered, "no 続きから on the first title", "no-continue")
        board_play.new_computer_game(session, LINES, level=LEVEL)
        play = board_play.ComputerGame(session, LINES)
        killed_between_moves(session, args, play)
        killed_during_the_search(session, args, play)
        play.play_points(LATER[-1:])
        wait_until_kept(args, session, play.moves)
        session.leave_to_title()
        check(kept_record(args, session) is None, "slot 109 is still there after leaving the game")
        session.step(screens.continue_not_offered, "no 続きから after leaving the game", "left")
        session.quit()
    finally:
        session.close()
    shutil.rmtree(session.data_dir, ignore_errors=True)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    sys.exit(main())
