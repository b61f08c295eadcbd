"""A 9-line game against the computer, saved into slot 3 through the board's menu, survives a
restart of the game: the record open screen brings back the same stones, the slot file holds the
moves seen on the board (byte for byte as the record layout builds them) and the local date, and
play goes on; saved again over its own record (after the overwrite question) the file holds every
move. A save into a slot whose file cannot be written says so and leaves the slot's row blank."""

import argparse
import datetime
import os
import shutil
import sys
import tempfile

import board_play
import board_screen
import kifu_record
import screens
import slot_tool
from e2e_support import require_tools
from session import Session

LINES = 9
SLOT = 3
BLOCKED_SLOT = 2  # a folder stands where its file would go, so writing it fails
OVERWRITE_QUESTION = "この棋譜に上書きしますか？"
SAVE_FAILED_NOTICE = "保存できませんでした。"
# The player (Black) takes the first free one of these points for each move; the computer answers.
CANDIDATE_POINTS = [(2, 2), (6, 6), (2, 6), (6, 2), (4, 2), (2, 4), (4, 6), (6, 4)]
OPENING_MOVES = 3
TITLE = "プレイヤー対こもれび（入門)"
# The game runs nine hours east of UTC, so a date written in UTC rather than local time shows.
GAME_TIME_ZONE, GAME_UTC_OFFSET = "JST-9", datetime.timedelta(hours=9)


def play(session, position, moves):
    point = next(p for p in CANDIDATE_POINTS if p not in position)
    return session.play_black(LINES, position, point, moves)


def open_save_screen(session, overwrite):
    game = session.game
    game.click(*screens.TOOLBAR_MENU_BUTTON)
    game.click(*screens.PLAY_MENU_SAVE_BUTTON, settle=0)
    session.enter(lambda g, i: screens.kifu_list_shown(g, i) and screens.kifu_row_titled(g, i, SLOT) == overwrite,
                  f"the record save screen with slot {SLOT} {'used' if overwrite else 'empty'}", "save-screen")


def press_save(session, slot):
    session.game.click(*screens.kifu_row(slot), settle=0)
    session.step(lambda g, i: screens.kifu_row_selected(g, i, slot), f"row {slot} selected", "save-selected")
    session.game.click(*screens.KIFU_LIST_ACTION_BUTTON, settle=0)


def answer_window(session, message, button):
    """Waits for the screen's window, checks its message and presses `button`."""
    image = session.step(screens.alert_window_shown, f"the window {message!r}", "window")
    shown, scores = board_screen.label_text(session.game, image, board_screen.ALERT_MESSAGE,
                                            [OVERWRITE_QUESTION, SAVE_FAILED_NOTICE])
    if shown != message:
        raise AssertionError(f"the window reads {shown!r}, expected {message!r}: {scores}")
    session.game.click(*button, settle=0)


def save_into_slot(session, overwrite):
    """Row 3 -> 保存 on the record save screen, with the overwrite question answered Yes when the
    slot holds a record; ends on the rebuilt list showing the record and no selection."""
    press_save(session, SLOT)
    if overwrite:
        answer_window(session, OVERWRITE_QUESTION, screens.ALERT_YES_BUTTON)
    # An empty slot is written at once.
    session.step(lambda g, i: screens.kifu_list_shown(g, i) and screens.kifu_row_titled(g, i, SLOT)
                 and not screens.kifu_row_selected(g, i, SLOT), f"row {SLOT} titled after the save", "saved")


def save_into_blocked_slot(session):
    """Saving where the file cannot be written tells the player so, and the list shows the slot
    as it is: empty."""
    press_save(session, BLOCKED_SLOT)
    answer_window(session, SAVE_FAILED_NOTICE, screens.ALERT_OK_BUTTON)
    session.step(lambda g, i: screens.kifu_list_shown(g, i) and not screens.kifu_row_titled(g, i, BLOCKED_SLOT),
                 f"row {BLOCKED_SLOT} blank after the failed save", "save-failed")


def check_slot_file(igo_slot, path, moves, reopened):
    shown = slot_tool.show(igo_slot, path)
    expected = {"digest": "matches", "title": TITLE, "status": "4 (SS_ST_PLAY, in play)", "resigned": "no",
                "black": "human", "white": "computer (入門)", "board size": str(LINES), "handicap": "0",
                "character": "0"}
    for name, value in expected.items():
        if slot_tool.field(shown, name) != value:
            raise AssertionError(f"slot {SLOT}: {name} is {slot_tool.field(shown, name)!r}, expected {value!r}")
    if slot_tool.moves(shown) != moves:
        raise AssertionError(f"slot {SLOT} holds {slot_tool.moves(shown)}, the board showed {moves}")
    saved_at = datetime.datetime.strptime(slot_tool.field(shown, "date"), "%Y-%m-%d %H:%M:%S")
    local_now = datetime.datetime.now(datetime.timezone.utc).replace(tzinfo=None) + GAME_UTC_OFFSET
    if abs(local_now - saved_at) > datetime.timedelta(minutes=5):
        raise AssertionError(f"saved at {saved_at}, while the game's local time is {local_now:%Y-%m-%d %H:%M:%S}")
    # The same record put together from the layout, with the date the game chose.
    built = kifu_record.sealed(kifu_record.game_record(
        TITLE, slot_tool.field(shown, "date"), character=0, status=kifu_record.SS_ST_PLAY,
        setting=kifu_record.play_setting(kifu_record.SS_MAN, kifu_record.SS_COM, LINES, level=0), moves=moves,
        head_time=1 if reopened else 0))
    with open(path, "rb") as stored:
        if stored.read() != built:
            raise AssertionError(f"{path} differs from the record built from its layout")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--igo", required=True)
    parser.add_argument("--igo-slot", required=True)
    parser.add_argument("--shots", help="folder for the screenshots of each step")
    parser.add_argument("--record-out", help="where to copy the saved slot file for later tests (a path "
                        "ending in Slot_3.dat: igo-slot tells a slot's kind by its name)")
    args = parser.parse_args()
    require_tools()
    if args.record_out:
        os.makedirs(os.path.dirname(os.path.abspath(args.record_out)), exist_ok=True)
        if os.path.exists(args.record_out):
            os.remove(args.record_out)

    os.environ["TZ"] = GAME_TIME_ZONE  # inherited by the game
    data_dir = tempfile.mkdtemp(prefix="igo-e2e-")
    os.makedirs(os.path.join(data_dir, f"Slot_{BLOCKED_SLOT}.dat", "in-the-way"))
    session = Session(args.igo, args.shots)
    try:
        session.start(data_dir)
        board_play.new_computer_game(session, LINES, level=0)
        position, moves = {}, []
        for _ in range(OPENING_MOVES):
            position = play(session, position, moves)
        open_save_screen(session, overwrite=False)
        save_into_blocked_slot(session)
        save_into_slot(session, overwrite=False)
        session.quit()
        slot_file = os.path.join(data_dir, f"Slot_{SLOT}.dat")
        check_slot_file(args.igo_slot, slot_file, moves, reopened=False)

        session.start(data_dir)
        image = session.open_record(SLOT)
        reopened = board_screen.stones(session.game, image, LINES)
        if reopened != position:
            raise AssertionError(f"the opened record shows {reopened}, saved was {position}")
        play(session, reopened, moves)
        # The game played on is saved over its own record.
        open_save_screen(session, overwrite=True)
        save_into_slot(session, overwrite=True)
        session.quit()
        check_slot_file(args.igo_slot, slot_file, moves, reopened=True)
        if args.record_out:
            shutil.copyfile(slot_file, args.record_out)
    finally:
        session.close()

    shutil.rmtree(data_dir)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    sys.exit(main())
