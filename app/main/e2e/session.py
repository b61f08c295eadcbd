"""One virtual display on which the game is started (and started again), with the steps the record
tests share: waiting for a screen with a screenshot of it, opening a record from the title screen,
and a move of the player answered by the computer."""

import os

import screens
from e2e_support import Game, VirtualDisplay


class Session:
    def __init__(self, igo, shots=None):
        self.igo, self.shots = igo, shots
        self.shots_taken = 0
        self.display = VirtualDisplay()
        self.game = None
        self.data_dir = None

    def start(self, data_dir=None):
        """The game in `data_dir` (a fresh folder when None), up to its title screen."""
        self.game = Game(self.igo, self.display, data_dir=data_dir)
        self.data_dir = self.game.data_dir
        self.step(screens.title_shown, "the title screen", "title")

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
        if self.shots:
            self.shots_taken += 1
            self.game.save_screenshot(os.path.join(self.shots, f"{self.shots_taken:02d}-{name}.png"))
        return image

    def open_record(self, slot):
        """Title -> record open screen, where `slot` must be the only row with a record -> the board."""
        game = self.game
        game.click(*screens.TITLE_KIFU_OPEN_BUTTON)
        image = self.step(screens.kifu_list_shown, "the record open screen", "open-screen")
        titled = [n for n in range(screens.KIFU_ROWS_IN_VIEW) if screens.kifu_row_titled(game, image, n)]
        if titled != [slot]:
            raise AssertionError(f"rows with a record: {titled}, expected only {slot}")
        game.click(*screens.kifu_row(slot))
        self.step(lambda g, i: screens.kifu_row_selected(g, i, slot), f"row {slot} selected", "open-selected")
        game.click(*screens.KIFU_LIST_ACTION_BUTTON)
        return self.step(screens.board_ready, "the board of the opened record", "opened")

    def play_black(self, lines, position, point, moves):
        """Black (the player) at `point`, then waits for the computer's answer. Appends both moves
        to `moves` and returns the new position {(x, y): colour}."""
        seen = {}

        def answered(game, image):
            if not screens.board_ready(game, image):
                return False
            seen["stones"] = screens.board_stones(game, image, lines)
            added = {p: c for p, c in seen["stones"].items() if position.get(p) != c}
            return (len(seen["stones"]) == len(position) + 2 and added.get(point) == "B"
                    and sorted(added.values()) == ["B", "W"])

        self.game.click(*screens.board_point(lines, *point), settle=0.1)
        try:
            self.step(answered, f"Black at {point} and the computer's answer", f"move-{len(moves) + 1}")
        except AssertionError as timeout:
            raise AssertionError(f"{timeout}; last seen {seen.get('stones')}") from None
        (answer,) = [p for p, c in seen["stones"].items() if c == "W" and p not in position]
        moves += [("B", *point), ("W", *answer)]
        return seen["stones"]
