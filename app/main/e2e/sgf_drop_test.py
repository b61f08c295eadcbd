"""SGF files dropped on the game's window (XDND, as a file manager drops them): a file that is no
game shows "この棋譜は開けません。" over the title screen and OK leaves it as it was; then a GNU Go
game with three handicap stones opens on the board in replay at its last move, with the position
GNU Go itself printed for that move, and steps back to its start position and forward again."""

import os
import re
import shutil
import sys
import tempfile

import board_screen
import screens
import xdnd
from e2e_support import require_tools
from session import Session, check, test_arguments

LINES = 9


def sgf_stones(path):
    """{(x, y): "B" | "W"} of the AB and AW lists of an SGF file's root."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    stones = {}
    for colour, values in re.findall(r"A([BW])((?:\s*\[[a-s]{2}\])+)", text):
        for x, y in re.findall(r"\[([a-s])([a-s])\]", values):
            stones[(ord(x) - ord("a"), ord(y) - ord("a"))] = colour
    return stones


def drop(session, path):
    game = session.game
    out = game._xdotool("getwindowgeometry", "--shell", game.window)
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    x, y = int(values["X"]) + game.width // 2, int(values["Y"]) + game.height // 2
    xdnd.drop_file(session.display.name, int(game.window), os.path.abspath(path), x, y)


def move_counter(session, image):
    game = session.game
    return (board_screen.label_number(game, image, board_screen.MOVE_COUNTER),
            board_screen.label_number(game, image, board_screen.MOVE_COUNTER_TOTAL))


def refused_file(session, folder):
    broken = os.path.join(folder, "broken game.sgf")
    with open(broken, "w") as f:
        f.write("(;FF[4]SZ[9];B[ee];W[ee])")  # the second stone on the first
    drop(session, broken)
    image = session.step(screens.alert_window_shown, "the alert over the title screen", "refused")
    text, scores = board_screen.label_text(session.game, image, board_screen.ALERT_MESSAGE,
                                           ["この棋譜は開けません。", "保存できませんでした。", "アプリを終了しますか？"])
    check(text == "この棋譜は開けません。", f"the alert reads {text} ({scores})")
    session.game.click(*screens.ALERT_OK_BUTTON, settle=0)
    session.step(screens.title_shown, "the title screen again", "refused-closed")


def gnugo_game(session, fixtures):
    game_file = os.path.join(fixtures, "gnugo-9x9-handicap3.sgf")
    start, end = sgf_stones(game_file), sgf_stones(os.path.join(fixtures, "gnugo-9x9-handicap3.final.sgf"))
    drop(session, game_file)
    image = session.enter(lambda g, i: board_screen.ready(g, i) and board_screen.stones(g, i, LINES) == end,
                          "the board at the game's last move", "opened")
    check(move_counter(session, image) == (35, 35), f"the move counter reads {move_counter(session, image)}")
    session.game.click(*board_screen.REPLAY_FIRST, settle=0)
    session.step(lambda g, i: board_screen.stones(g, i, LINES) == start, "the handicap stones alone", "first")
    session.game.click(*board_screen.REPLAY_LAST, settle=0)
    session.step(lambda g, i: board_screen.stones(g, i, LINES) == end, "the last move again", "last")


def main():
    args = test_arguments(("--fixtures", "folder of the GNU Go games"))
    require_tools()
    folder = tempfile.mkdtemp(prefix="igo-e2e-drop-")
    session = Session(args.igo, args.shots)
    try:
        session.start()
        refused_file(session, folder)
        gnugo_game(session, args.fixtures)
        session.leave_to_title(playing=False)
        session.quit()
    finally:
        session.close()
    shutil.rmtree(folder)
    print("2 passed, 0 failed")


if __name__ == "__main__":
    sys.exit(main())
