"""ヒント against the computer on 9 lines: after the busy overlay one empty point blinks with a
black stone (the player's colour) and nothing else changes; the hint button then does nothing
more; the player's next move stops the blinking, and the board holds only the moves played."""

import sys
import time

import board_play
import board_screen
from session import check

LINES = 9
POINTS = [(2, 2), (6, 6)]
NEXT_CHOICES = [(2, 6), (6, 2), (4, 4), (2, 4)]  # the first neither taken nor the hint


BLINK_SECONDS = 2.0  # the hint stone fades out over a second and back in over the next


def watch(game, seconds, every=0.05):
    pictures = []
    for _ in range(int(seconds / every)):
        pictures.append(game.screenshot())
        time.sleep(every)
    return pictures


def watch_blink(game, timeout=30, every=0.05):
    """Pictures over at least one blink, and on until a point has been seen both empty and with a
    stone (a slow machine may take fewer pictures a second than the blink needs)."""
    started, pictures = time.monotonic(), []
    while time.monotonic() - started < timeout:
        pictures.append(game.screenshot())
        if time.monotonic() - started >= BLINK_SECONDS and board_screen.blinking_points(game, pictures, LINES):
            break
        time.sleep(every)
    return pictures


def hint_stone_shown(position):
    """The board lit again after the hint's search, a stone or a half-faded one where none was
    played: the hint has come back (the search itself may be over before a picture shows it)."""
    def shown(game, image):
        return board_screen.ready(game, image) and \
            any(p not in position for p in board_screen.stones(game, image, LINES))
    return shown


def hint_shown_then_cleared(session, args):
    game = session.game
    play = board_play.ComputerGame(session, LINES)
    play.play_points(POINTS)
    position = dict(play.stones)

    game.click(*board_screen.HINT_BUTTON, settle=0)
    session.step(hint_stone_shown(position), "the hint stone after the hint search", "hint")
    pictures = watch_blink(game)
    blinking = board_screen.blinking_points(game, pictures, LINES)
    check(len(blinking) == 1, f"blinking points: {sorted(blinking)}, expected one")
    (hint,) = blinking
    check(hint not in position, f"the hint {hint} is on a stone")
    colours = {board_screen.stone_at(game, picture, LINES, hint) for picture in pictures}
    check("B" in colours and "W" not in colours, f"the hint stone shows {colours}, expected Black's")
    steady = [{p: c for p, c in board_screen.stones(game, picture, LINES).items() if p != hint}
              for picture in pictures]
    check(all(s == position for s in steady), "the hint changed other points")

    game.click(*board_screen.HINT_BUTTON, settle=0.6)  # a hint is shown: nothing more happens
    check(board_screen.ready(game, game.screenshot()), "a second hint started a search")

    # The computer's random replies at 入門 may have taken a planned point.
    next_move = next(p for p in NEXT_CHOICES if p != hint and p not in play.stones)
    play.play_points([next_move])
    after = watch(game, 1.0)
    still = board_screen.blinking_points(game, after, LINES)
    check(not still, f"{sorted(still)} still blink after the move (the hint was {hint}; moves {play.moves})")
    for picture in after:
        shown = board_screen.stones(game, picture, LINES)
        wrong = {p: (shown.get(p), play.stones.get(p)) for p in set(shown) | set(play.stones)
                 if shown.get(p) != play.stones.get(p)}
        check(not wrong, f"after the move the board differs from the moves {play.moves} at {wrong} "
              f"(shown, played); the hint was {hint}")


if __name__ == "__main__":
    sys.exit(board_play.run_computer_game(LINES, hint_shown_then_cleared))
