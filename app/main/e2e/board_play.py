"""A game against the computer played through the real window: the player's moves and passes by
clicks (or by cursor drags), the computer's answers read off the board, every move kept in order
as ("B" | "W", x, y) with x = y = -1 for a pass."""

import shutil
import time

import board_screen
import screens
from session import Session, test_arguments

PASS = (-1, -1)
PASS_NOTICE = "パスです。"


def new_computer_game(session, lines=9, level=0):
    """Title -> character select -> rules (from a fresh data folder's 19 lines and 二段) -> board."""
    game = session.game
    game.click(*screens.TITLE_GAME_BUTTON)
    session.enter(screens.character_select_shown, "character select", "characters")
    game.click(*screens.CHARACTER_SLOT_1)
    session.enter(screens.rules_shown, "the rules screen", "rules")
    for _ in range({19: 0, 9: 1, 13: 2}[lines]):  # the sizes run 9, 13, 19 and wrap
        game.click(*screens.RULES_BOARD_RIGHT)
    for _ in range((level + 1) % 8):  # the levels run 入門 .. 二段 and wrap
        game.click(*screens.RULES_LEVEL_RIGHT)
    game.click(*screens.RULES_PLAY_BUTTON)
    session.enter(board_screen.ready, "the empty board", "board")


def run_computer_game(lines, body, *extra_arguments):
    """The frame of a test against the computer: the game started on a fresh data folder, a new
    game of `lines` at 入門, `body(session, args)`, a clean exit (unless the body already quit),
    the data folder removed. `extra_arguments`: test_arguments' own."""
    args = test_arguments(*extra_arguments)
    session = Session(args.igo, args.shots)
    try:
        session.start()
        new_computer_game(session, lines, level=0)
        body(session, args)
        if session.game:
            session.quit()
    finally:
        session.close()
    shutil.rmtree(session.data_dir, ignore_errors=True)
    print("1 passed, 0 failed")


class ComputerGame:
    """The player is Black; the computer, White, answers every move."""

    def __init__(self, session, lines, place=None):
        self.session, self.lines = session, lines
        self.stones, self.moves = {}, []
        self.reply_seconds = []       # from each release of the button to the computer's answer on the screen
        self.answered_at = []         # the wall-clock time each answer was first seen
        # How the player puts a stone on a point: a tap by default, or e.g. a cursor drag.
        self.place = place or (lambda point: session.game.click(*screens.board_point(lines, *point), settle=0))

    @property
    def game(self):
        return self.session.game

    def play(self, point):
        """Black at `point`, then the computer's answer; returns "move", "pass" (its pass notice is
        shown) or "over" (the result window is shown), with the screenshot that showed it."""
        self.place(point)
        return self._answer(time.time(), ("B", *point))

    def pass_turn(self):
        self.game.click(*board_screen.PASS_BUTTON, settle=0)
        return self._answer(time.time(), ("B", *PASS))

    def acknowledge_pass(self):
        """Reads the computer's pass notice and presses OK; returns "over" when that ended the
        game (the player had passed before), else "play" with the stones read again."""
        image = self.game.screenshot()
        shown, scores = board_screen.label_text(self.game, image, board_screen.ALERT_MESSAGE,
                                                [PASS_NOTICE, "アタリです。", "ヒント パスです"])
        if shown != PASS_NOTICE:
            raise AssertionError(f"the alert reads {shown!r}, expected {PASS_NOTICE!r}: {scores}")
        self.game.click(*board_screen.ALERT_OK, settle=0)
        seen = {}

        def closed(game, image):
            seen["over"] = board_screen.result_shown(game, image)
            return seen["over"] or board_screen.ready(game, image)

        image = self.game.wait_for(closed, "the board or the result after OK", poll=0.02)
        if seen["over"]:
            return "over", image
        self.stones = board_screen.stones(self.game, image, self.lines)
        return "play", image

    def play_points(self, points):
        """Black at each of `points` still empty; a pass of the computer on the way is acknowledged
        and must not end the game."""
        for point in points:
            if point in self.stones:
                continue
            outcome, _ = self.play(point)
            if outcome == "pass":
                outcome, _ = self.acknowledge_pass()
            if outcome != "play" and outcome != "move":
                raise AssertionError(f"the game ended after Black at {point}")
            if self.stones.get(point) != "B":
                raise AssertionError(f"no black stone at {point} after the move")

    def pass_until_over(self, most=60):
        """The player passes until the computer passes too; returns the screenshot of the result."""
        for _ in range(most):
            outcome, image = self.pass_turn()
            if outcome == "pass":
                outcome, image = self.acknowledge_pass()
            if outcome == "over":
                return image
        raise AssertionError(f"the computer did not pass within {most} of the player's passes")

    def _answer(self, started, own_move):
        seen = {}

        def answered(game, image):
            if board_screen.result_shown(game, image):
                seen["outcome"] = "over"
                return True
            if board_screen.alert_shown(game, image):
                seen["outcome"] = "pass"
                return True
            if not board_screen.ready(game, image):
                return False
            stones = board_screen.stones(game, image, self.lines)
            if "?" in stones.values():
                return False
            added = {p: c for p, c in stones.items() if self.stones.get(p) != c}
            own = own_move[1:] if own_move[1:] != PASS else None
            if sorted(added.values()) == sorted(["B", "W"] if own else ["W"]) and (not own or added.get(own) == "B"):
                seen["outcome"], seen["stones"] = "move", stones
                return True
            return False

        image = self.game.wait_for(answered, f"the computer's answer to {own_move}", timeout=30, poll=0.01)
        self.answered_at.append(time.time())
        self.reply_seconds.append(self.answered_at[-1] - started)
        self.moves.append(own_move)
        outcome = seen["outcome"]
        if outcome == "move":
            (answer,) = [p for p, c in seen["stones"].items() if c == "W" and self.stones.get(p) != "W"]
            self.moves.append(("W", *answer))
            self.stones = seen["stones"]
        elif outcome == "pass":
            self.moves.append(("W", *PASS))  # the stones are read again once the notice is closed
        return outcome, image
