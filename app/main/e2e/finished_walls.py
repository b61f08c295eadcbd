"""A finished two-player game on 9 lines, opened from a record written here byte by byte: a black
wall on column 3 and a white wall on column 5 (one chain of nine stones), then two passes by
clicks. Each side owns three columns; column 4 is nobody's. Corrections are made with long
presses, held until the board shows their effect."""

import os
import shutil
import tempfile

import board_screen
import kifu_record
import screens
from session import Session, check, test_arguments

LINES = 9
SLOT = 1
WALL_MOVES = [move for y in range(LINES) for move in (("B", 3, y), ("W", 5, y))]
MOVES = WALL_MOVES + [("B", -1, -1), ("W", -1, -1)]
WALLS = {(x, y): colour for colour, x, y in WALL_MOVES}
WHITE_WALL = [(5, y) for y in range(LINES)]
KOMI_TENTHS = 65


def record_file():
    setting = kifu_record.play_setting(kifu_record.SS_MAN, kifu_record.SS_MAN, LINES, level=0,
                                       komi_tenths=KOMI_TENTHS)
    return kifu_record.sealed(kifu_record.game_record(
        "プレイヤー1対プレイヤー2", "2024-05-01 12:34:56", character=0, status=kifu_record.SS_ST_PLAY,
        setting=setting, moves=WALL_MOVES))


def run(body, *extra_arguments):
    """The record in a fresh data folder, the game started and the record opened, `body(session,
    args)`, a clean exit, the folder removed."""
    args = test_arguments(*extra_arguments)
    data_dir = tempfile.mkdtemp(prefix="igo-e2e-")
    with open(os.path.join(data_dir, f"Slot_{SLOT}.dat"), "wb") as out:
        out.write(record_file())
    session = Session(args.igo, args.shots)
    try:
        session.start(data_dir)
        image = session.open_record(SLOT)
        shown = board_screen.stones(session.game, image, LINES)
        check(shown == WALLS, f"the record opens showing {shown}")
        body(session, args)
        session.quit()
    finally:
        session.close()
    shutil.rmtree(data_dir, ignore_errors=True)
    print("1 passed, 0 failed")
    return 0


def read_scores(game, image):
    return (board_screen.label_number(game, image, board_screen.BLACK_SCORE),
            board_screen.label_number(game, image, board_screen.WHITE_SCORE))


def check_result(session, image, scores):
    """The result window shows `scores` (Black, White) and the sentence they give with the komi."""
    game = session.game
    shown = read_scores(game, image)
    check(shown == scores, f"the scores read {shown}, expected {scores}")
    margin = scores[1] * 10 + KOMI_TENTHS - scores[0] * 10
    sentence, candidates = board_screen.label_text(game, image, board_screen.RESULT_SENTENCE,
                                                   board_screen.near_result_sentences(margin))
    expected = board_screen.result_sentence(margin)
    check(sentence == expected, f"the result reads {sentence!r}, expected {expected!r}: {candidates}")


def end_game(session):
    """Both players pass: the result window."""
    game = session.game
    game.click(*board_screen.PASS_BUTTON, settle=0.3)
    game.click(*board_screen.PASS_BUTTON, settle=0)
    return session.step(board_screen.result_shown, "the result after two passes", "result")


def long_press(session, point, effect, what, name):
    """The button held on `point` until the board shows `effect`, then released; returns the
    screenshot taken while it was held."""
    game = session.game
    game.press(*screens.board_point(LINES, *point))
    try:
        return session.step(effect, what, name)
    finally:
        game.release(settle=0)


def owners(game, image, stones=WALLS):
    return board_screen.territory(game, image, LINES, stones)


def close_result_and_uncover(session):
    """The result closed: the result toolbar with the picture over the board; a long press takes
    the picture away and leaves the counted board."""
    game = session.game
    game.click(*board_screen.RESULT_CLOSE_BUTTON, settle=0)
    session.step(lambda g, i: board_screen.item_enabled(g, i, board_screen.RESULT_END_BUTTON)
                 and not board_screen.board_unshaded(g, i), "the result toolbar with the picture", "picture")
    long_press(session, (0, 0), board_screen.ready, "the counted board under a long press", "uncovered")
    return session.step(board_screen.ready, "the counted board after the release", "counted")


def white_wall_dead(game, image):
    return board_screen.ready(game, image) and all(
        board_screen.territory_owner(game, image, LINES, p, "W") == "B" for p in WHITE_WALL)


def mark_white_wall_dead(session):
    return long_press(session, WHITE_WALL[4], white_wall_dead, "the white wall marked dead by one long press",
                      "wall-dead")
