"""A 9-line game against the computer at 入門, played by real clicks to two passes.

The player (Black) takes a few points, looks at the territory preview, then passes until the
computer passes too; each pass of the computer shows "パスです。" with OK. The result window
must show, and its count is checked against a recount from what the screen showed: the territory
marks read off the board after the result, the prisoners of an independent replay of the moves
seen on the board (also the two panels' capture counts), and the komi give each colour's points
(empty points owned, two for each dead stone, prisoners), which must be the two scores shown;
the sentence must be the one for 10 * White + komi - 10 * Black. Replay (棋譜を見る) must step
through the same moves, and the record saved through the menu must hold exactly them.
"""

import os
import sys

import board_play
import board_screen
import go_rules
import screens
import slot_tool
from session import check

LINES = 9
KOMI_TENTHS = 65  # 6目半, the rules screen's default
OPENING = [(3, 4), (3, 2), (3, 6), (3, 0), (3, 8), (3, 1), (3, 3), (3, 5), (3, 7), (4, 4), (5, 4)]
SLOT = 0


def look_at_territory(session, play, docs):
    """形勢: the toolbar dims; a tap on the board goes back to play with the same stones."""
    game = session.game
    before = dict(play.stones)
    game.click(*board_screen.TERRITORY_BUTTON, settle=0)
    image = session.step(lambda g, i: not board_screen.item_enabled(g, i, board_screen.PASS_BUTTON)
                         and not board_screen.board_unshaded(g, i), "the gallery picture over the board", "territory")
    if docs:
        game.save_screenshot(os.path.join(docs, "board-territory.png"), image)
    game.click(*screens.board_point(LINES, 0, 0), settle=0)
    image = session.step(board_screen.ready, "play again after the preview", "territory-closed")
    check(board_screen.stones(game, image, LINES) == before, "the preview changed the stones")


def read_result(game, image):
    black = board_screen.label_number(game, image, board_screen.BLACK_SCORE)
    white = board_screen.label_number(game, image, board_screen.WHITE_SCORE)
    check(black is not None and white is not None, f"unreadable scores: black {black}, white {white}")
    margin = white * 10 + KOMI_TENTHS - black * 10
    expected = board_screen.result_sentence(margin)
    shown, scores = board_screen.label_text(game, image, board_screen.RESULT_SENTENCE,
                                            board_screen.near_result_sentences(margin))
    check(shown == expected, f"the result reads {shown!r}, the scores {black}-{white} give {expected!r}: {scores}")
    closing, scores = board_screen.label_text(game, image, board_screen.RESULT_CLOSING,
                                              ["ありがとうございました。", "ありがとうございます。"])
    check(closing == "ありがとうございました。", f"the closing line reads {closing!r}: {scores}")
    return black, white, expected


def territory_after_the_result(session):
    """Closes the result; the menu hides the gallery overlay and Cancel leaves the marked board."""
    game = session.game
    game.click(*board_screen.RESULT_CLOSE_BUTTON, settle=0)
    session.step(lambda g, i: board_screen.item_enabled(g, i, board_screen.RESULT_END_BUTTON),
                 "the result toolbar with the gallery overlay", "gallery-overlay")
    game.click(*screens.TOOLBAR_MENU_BUTTON, settle=0.4)
    game.click(*board_screen.REPLAY_MENU_CANCEL, settle=0)
    return session.step(board_screen.ready, "the counted board", "counted")


def save_record(session):
    """The replay menu's 棋譜を保存 into slot 0, then back to the board."""
    game = session.game
    game.click(*screens.TOOLBAR_MENU_BUTTON, settle=0.4)
    game.click(*board_screen.REPLAY_MENU_SAVE, settle=0)
    session.save_into_slot(SLOT)
    game.click(*board_screen.SAVE_SCREEN_BACK, settle=0)
    session.enter(board_screen.ready, "the board again", "back-on-board")


def check_replay(session, moves, docs):
    """棋譜を見る after the count: the counter, the stones and the buttons follow the record."""
    game = session.game
    count = len(moves)
    game.click(*board_screen.RESULT_END_BUTTON, settle=0)

    def at_move(n, name):
        expected, _ = go_rules.replay(LINES, moves[:n])

        def shown(g, image):
            return (board_screen.ready(g, image) and board_screen.stones(g, image, LINES) == expected
                    and board_screen.label_number(g, image, board_screen.MOVE_COUNTER) == n
                    and board_screen.label_number(g, image, board_screen.MOVE_COUNTER_TOTAL) == count)
        return session.step(shown, f"replay at move {n} of {count}", name)

    image = at_move(count, "replay-last")
    check(not board_screen.item_enabled(game, image, board_screen.REPLAY_NEXT), "forward lit at the last move")
    game.click(*board_screen.REPLAY_FIRST, settle=0)
    image = at_move(0, "replay-first")
    check(not board_screen.item_enabled(game, image, board_screen.REPLAY_PREV), "back lit at move 0")
    for _ in range(7):
        game.click(*board_screen.REPLAY_NEXT, settle=0.15)
    image = at_move(7, "replay-7")
    check(all(board_screen.item_enabled(game, image, item) for item in (
        board_screen.REPLAY_FIRST, board_screen.REPLAY_PREV, board_screen.REPLAY_NEXT, board_screen.REPLAY_LAST)),
        "all four replay buttons lit in the middle of the record")
    if docs:
        game.save_screenshot(os.path.join(docs, "board-replay.png"), image)


def game_count_replay_and_save(session, args):
    play = board_play.ComputerGame(session, LINES)
    play.play_points(OPENING)
    if args.docs:
        session.game.save_screenshot(os.path.join(args.docs, "board-play.png"))
    look_at_territory(session, play, args.docs)
    image = play.pass_until_over()
    if args.docs:
        session.game.save_screenshot(os.path.join(args.docs, "board-result.png"), image)
    black, white, sentence = read_result(session.game, image)

    image = territory_after_the_result(session)
    stones, prisoners = go_rules.replay(LINES, play.moves)
    shown = board_screen.stones(session.game, image, LINES)
    check(shown == stones, f"the counted board shows {shown}, the moves make {stones}")
    captures = (board_screen.label_number(session.game, image, board_screen.BOTTOM_CAPTURES),
                board_screen.label_number(session.game, image, board_screen.TOP_CAPTURES))
    check(captures == (prisoners["B"], prisoners["W"]),
          f"the panels show captures {captures} (Black, White), the moves make {prisoners}")
    owners = board_screen.territory(session.game, image, LINES, stones)
    recount = go_rules.japanese_count(LINES, stones, owners, prisoners)
    check(recount == (black, white), f"the result shows {black}-{white}; the marks {owners} and the "
          f"prisoners {prisoners} count {recount}")

    check_replay(session, play.moves, args.docs)
    save_record(session)
    shown_record = slot_tool.show(args.igo_slot, os.path.join(session.data_dir, f"Slot_{SLOT}.dat"))
    check(slot_tool.field(shown_record, "status").startswith("1 "), "the record's status is not replay")
    check(slot_tool.moves(shown_record) == play.moves,
          f"the record holds {slot_tool.moves(shown_record)}, the board showed {play.moves}")
    session.quit()

    settings = slot_tool.show(args.igo_slot, os.path.join(session.data_dir, "Slot_108.dat"))
    for name, value in (("s_nBoardID", "0 (9 lines)"), ("s_nLevel", "0 (入門)")):
        check(slot_tool.field(settings, name) == value, f"settings: {name} is {slot_tool.field(settings, name)}")
    print(f"{len(play.moves)} moves, result {sentence} (black {black}, white {white}); computer's replies "
          f"{min(play.reply_seconds):.2f}-{max(play.reply_seconds):.2f} s after the button's release")


if __name__ == "__main__":
    sys.exit(board_play.run_computer_game(
        LINES, game_count_replay_and_save,
        ("--docs", "folder for the README pictures: in play, territory, result, replay")))
