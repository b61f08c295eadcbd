"""One virtual display on which the game is started (and started again), with the steps the record
tests share: waiting for a screen with a screenshot of it, opening a record from the title screen,
and a move of the player answered by the computer."""

import argparse
import os

import board_screen
import screens
from e2e_support import Game, VirtualDisplay


def test_arguments(*extra):
    """The command line every end-to-end test takes (--igo, --igo-slot, --shots), plus optional
    (flag, help) pairs of its own."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--igo", required=True)
    parser.add_argument("--igo-slot", required=True)
    parser.add_argument("--shots", help="folder for the screenshots of each step")
    for flag, text in extra:
        parser.add_argument(flag, help=text)
    return parser.parse_args()


def check(condition, message):
    if not condition:
        raise AssertionError(message)


class Session:
    def __init__(self, igo, shots=None, wrapper=()):
        """`wrapper`: a command the game runs under (Game's), e.g. ("taskset", "-c", "0,1")."""
        self.igo, self.shots, self.wrapper = igo, shots, wrapper
        self.shots_taken = 0
        self.display = VirtualDisplay()
        self.game = None
        self.data_dir = None

    def start(self, data_dir=None):
        """The game in `data_dir` (a fresh folder when None), up to its title screen."""
        self.game = Game(self.igo, self.display, data_dir=data_dir, wrapper=self.wrapper)
        self.data_dir = self.game.data_dir
        self.enter(screens.title_shown, "the title screen", "title")

    def quit(self):
        """Ends the game as the system would close it, and expects a clean exit."""
        game, self.game = self.game, None  # a game is closed once
        game.close()
        if game.process.returncode != 0:
            raise AssertionError(f"the game ended with {game.process.returncode}; see {game.log.name}")

    def close(self):
        if self.game:
            self.game.close()
        self.display.close()

    def step(self, check, what, name):
        image = self.game.wait_for(check, what)
        self._shoot(name, image)
        return image

    def enter(self, check, what, name):
        """Waits for a screen that was switched to and for the end of its fade-in; returns the
        screen as it is then."""
        image = self.game.wait_for_screen(check, what)
        self._shoot(name, image)
        return image

    def _shoot(self, name, image=None):
        if self.shots:
            self.shots_taken += 1
            self.game.save_screenshot(os.path.join(self.shots, f"{self.shots_taken:02d}-{name}.png"), image)

    def save_into_slot(self, slot):
        """On the record save screen a menu has just asked for: `slot` saved, its row titled."""
        self.enter(screens.kifu_list_shown, "the record save screen", "save-screen")
        self.game.click(*screens.kifu_row(slot))
        self.game.click(*screens.KIFU_LIST_ACTION_BUTTON, settle=0)
        self.step(lambda g, i: screens.kifu_row_titled(g, i, slot), "the saved row", "saved")

    def open_record(self, slot, used_slots=None):
        """Title -> record open screen -> `slot` opened on the board. The rows in view at first show
        records exactly where `used_slots` (by default only `slot`) has them; a slot further down
        is reached by dragging the list to its end."""
        game = self.game
        used = sorted(used_slots or [slot])
        # Each click is followed by a wait for what it brings, so no settling time is needed.
        game.click(*screens.TITLE_KIFU_OPEN_BUTTON, settle=0)
        image = self.enter(screens.kifu_list_shown, "the record open screen", "open-screen")
        titled = [n for n in range(screens.KIFU_ROWS_IN_VIEW) if screens.kifu_row_titled(game, image, n)]
        if titled != [n for n in used if n < screens.KIFU_ROWS_IN_VIEW]:
            raise AssertionError(f"rows with a record: {titled}, expected those of {used} in view")
        offset = self._scroll_to_end(used) if slot >= screens.KIFU_ROWS_IN_VIEW else 0
        game.click(*screens.kifu_row(slot, offset), settle=0)
        self.step(lambda g, i: screens.kifu_row_selected(g, i, slot, offset), f"row {slot} selected",
                  "open-selected")
        game.click(*screens.KIFU_LIST_ACTION_BUTTON, settle=0)
        return self.enter(board_screen.ready, "the board of the opened record", "opened")

    def _scroll_to_end(self, used):
        """Drags the open screen's list to its end and returns how far it moved. The list holds rows
        0 to 9 and then every row up to the highest used slot, so that slot is the last row, and
        the drags select no row."""
        last = max(used)
        offset = max(10, last + 1) * screens.KIFU_ROW_PITCH - (screens.KIFU_LIST_BOTTOM - screens.KIFU_LIST_TOP)
        (start_x, start_y), (end_x, end_y) = screens.KIFU_LIST_DRAG_UP
        for _ in range(int(offset // (start_y - end_y)) + 1):
            self.game.drag(*screens.KIFU_LIST_DRAG_UP, settle=0.1)
        in_view = range(last - screens.KIFU_ROWS_IN_VIEW + 1, last + 1)
        self.step(lambda g, i: screens.kifu_row_titled(g, i, last, offset)
                  and not any(screens.kifu_row_selected(g, i, n, offset) for n in in_view),
                  f"the list at its end with slot {last} as its last row and none selected", "open-scrolled")
        return offset

    def leave_to_title(self, playing=True):
        """The board's menu -> 対局をやめる -> Yes in play, or -> タイトルへ in the other menu:
        back on the title screen."""
        game = self.game
        game.click(*screens.TOOLBAR_MENU_BUTTON)
        if playing:
            game.click(*screens.PLAY_MENU_EXIT_BUTTON)
            game.click(*screens.ALERT_YES_BUTTON, settle=0)
        else:
            game.click(*screens.REPLAY_MENU_TITLE_BUTTON, settle=0)
        self.enter(screens.title_shown, "the title screen after leaving the board", "title")

    def play_black(self, lines, position, point, moves):
        """Black (the player) at `point`, then the computer's answer. Appends both moves to `moves`
        and returns the new position {(x, y): colour}."""
        self.game.click(*screens.board_point(lines, *point), settle=0)
        moves.append(("B", *point))
        return self.computer_answers(lines, {**position, point: "B"}, moves)

    def computer_answers(self, lines, position, moves):
        """Waits until the board shows `position` and one more white stone with the toolbar lit;
        appends the answer to `moves` and returns the new position."""
        seen = {}

        def answered(game, image):
            if not board_screen.ready(game, image):
                return False
            seen["stones"] = board_screen.stones(game, image, lines)
            added = {p: c for p, c in seen["stones"].items() if position.get(p) != c}
            return len(seen["stones"]) == len(position) + 1 and list(added.values()) == ["W"]

        try:
            self.step(answered, f"the computer's answer to {moves[-1:]}", f"move-{len(moves) + 1}")
        except AssertionError as timeout:
            raise AssertionError(f"{timeout}; last seen {seen.get('stones')}") from None
        (answer,) = [p for p in seen["stones"] if p not in position]
        moves.append(("W", *answer))
        return seen["stones"]
