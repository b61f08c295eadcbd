"""Figures of the real game window under Xvfb, each run pinned to two cores (taskset -c 0,1) in a
fresh data folder: CPU time used while the game sits idle on the title, the board (9 lines, the
player to move), the gallery and the record open screen; peak and steady memory (VmRSS) on each
screen, the gallery's detail screen and a 19-line game against the top level included; and the
start-up time, from the launch to the first window picture of the title screen without the
loading panel (the first picture that takes a tap), on a first start (the bundled pack installed)
and on a later start in the same data folder. Prints them, asserts nothing.

    python3 tools/igo-measure/igo_measure.py --igo build/app/main/igo [--seconds 10] [--renderer software]
"""

import argparse
import os
import shutil
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "main", "e2e"))

import board_play  # noqa: E402
import screens  # noqa: E402
from e2e_support import Game, close_to, require_tools  # noqa: E402
from session import Session  # noqa: E402

PINNED = ("taskset", "-c", "0,1")
TITLE_GALLERY_BUTTON = (360, 920)
TICKS = os.sysconf("SC_CLK_TCK")
# Black's first moves of the 19-line game: the four corners and the sides, far from each other.
OPENING_19 = [(3, 3), (15, 15), (15, 3), (3, 15), (9, 3), (9, 15), (3, 9), (15, 9)]


MAT = (107, 66, 36)  # the wooden mat around the detail screen's picture


def gallery_detail_shown(game, image):
    return screens.is_header(game.pixel(image, 360, 100)) and all(
        close_to(game.pixel(image, x, 490), MAT, 30) for x in (36, 684))


def cpu_seconds(pid):
    """User + system CPU time of the process so far."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def rss_kib(pid):
    """VmRSS in KiB, or None once the process has gone."""
    try:
        with open(f"/proc/{pid}/status") as status:
            for line in status:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except FileNotFoundError:
        return None
    return None


class MemoryWatch:
    """Samples the game's VmRSS every 20 ms; per screen, the largest sample since the screen was
    entered (its peak) and the last one (its steady figure, taken after it has sat idle)."""

    def __init__(self, pid):
        self.pid = pid
        self.samples = []
        self._lock = threading.Lock()
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def _run(self):
        while not self._stop.wait(0.02):
            value = rss_kib(self.pid)
            if value is not None:
                with self._lock:
                    self.samples.append(value)

    def mark(self):
        with self._lock:
            return len(self.samples)

    def since(self, mark):
        """(peak, steady) MiB of the samples after `mark`, with one taken now."""
        now = rss_kib(self.pid)
        with self._lock:
            taken = self.samples[mark:] + ([now] if now is not None else [])
        return max(taken) / 1024, taken[-1] / 1024

    def stop(self):
        self._stop.set()
        self._thread.join()


def idle_share(game, seconds):
    """The share of one core the game used over `seconds` of sitting still (nothing touched)."""
    pid = game.process.pid
    start_cpu, start = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - start_cpu) / (time.monotonic() - start)


class PromptGame(Game):
    """A game whose window is looked for every 10 ms (not every 0.2 s), so that the start-up time
    is not rounded up to the next look."""

    window_poll_seconds = 0.01


class TimedSession(Session):
    """A session whose start also times the launch up to the first picture of the title screen."""

    def start(self, data_dir=None):
        launched = time.monotonic()
        self.game = PromptGame(self.igo, self.display, data_dir=data_dir, wrapper=self.wrapper)
        self.data_dir = self.game.data_dir
        self.game.wait_for(screens.title_shown, "the title screen", timeout=60, poll=0.01)
        self.startup_seconds = time.monotonic() - launched
        self.watch = MemoryWatch(self.game.process.pid)
        self.enter(screens.title_shown, "the title screen", "title")


def back_to_title(session):
    session.game._xdotool("key", "--window", session.game.window, "Escape")
    session.enter(screens.title_shown, "the title screen again", "title")


class Screens:
    """The screens visited in one run, each with its figures."""

    def __init__(self, session, seconds, settle):
        self.session, self.seconds, self.settle = session, seconds, settle
        self.figures = {}

    @property
    def game(self):
        return self.session.game

    def stay(self, name, mark, idle=True):
        """Sits on the screen for the settle time (and the idle measure), then takes its memory."""
        time.sleep(self.settle)
        if idle:
            self.figures[f"idle on {name}"] = idle_share(self.game, self.seconds)
        self.figures[f"memory on {name} (peak / steady MiB)"] = self.session.watch.since(mark)

    def title(self):
        self.stay("the title", 0)

    def gallery(self):
        mark = self.session.watch.mark()
        self.game.click(*TITLE_GALLERY_BUTTON)
        self.session.enter(screens.character_select_shown, "the gallery", "gallery")
        self.stay("the gallery", mark)
        mark = self.session.watch.mark()
        self.game.click(*screens.CHARACTER_SLOT_1)
        self.session.enter(gallery_detail_shown, "the gallery's detail", "gallery-detail")
        self.stay("the gallery's detail", mark, idle=False)
        mark = self.session.watch.mark()
        self.game._xdotool("key", "--window", self.game.window, "Escape")
        self.session.enter(screens.character_select_shown, "the gallery again", "gallery")
        back_to_title(self.session)
        self.stay("the title after the gallery", mark, idle=False)

    def record_list(self):
        mark = self.session.watch.mark()
        self.game.click(*screens.TITLE_KIFU_OPEN_BUTTON)
        self.session.enter(screens.kifu_list_shown, "the record open screen", "kifu-open")
        self.stay("the record open screen", mark)
        back_to_title(self.session)

    def board_9(self):
        mark = self.session.watch.mark()
        board_play.new_computer_game(self.session, lines=9, level=0)
        self.stay("the board (9 lines, player to move)", mark)
        self.session.leave_to_title()

    def game_19(self, moves):
        """A 19-line game against 二段: `moves` moves of Black, each answered by a full search."""
        mark = self.session.watch.mark()
        board_play.new_computer_game(self.session, lines=19, level=7)
        game = board_play.ComputerGame(self.session, 19)
        game.play_points(OPENING_19[:moves])
        self.stay(f"a 19-line game at 二段 after {moves} searches", mark, idle=False)
        self.figures["seconds per answer at 二段 on 19 lines"] = sum(game.reply_seconds) / len(game.reply_seconds)
        self.session.leave_to_title()


def first_run(igo, seconds, settle, moves):
    session = TimedSession(igo, wrapper=PINNED)
    session.start()
    visits = Screens(session, seconds, settle)
    visits.figures["start-up to the title, first start (s)"] = session.startup_seconds
    try:
        visits.title()
        visits.gallery()
        visits.record_list()
        # The 19-line game first: the rules screen starts on 19 lines at 二段 only in a fresh folder.
        if moves > 0:
            visits.game_19(moves)
        visits.board_9()
        session.watch.stop()
        session.quit()
    finally:
        session.close()
    return session.data_dir, visits.figures


def later_start(igo, data_dir, settle):
    session = TimedSession(igo, wrapper=PINNED)
    try:
        session.start(data_dir)
        figures = {"start-up to the title, later start (s)": session.startup_seconds}
        time.sleep(settle)
        figures["memory on the title, later start (peak / steady MiB)"] = session.watch.since(0)
        session.watch.stop()
        session.quit()
    finally:
        session.close()
    return figures


def print_figures(header, figures):
    print(header)
    for name, value in figures.items():
        if name.startswith("idle"):
            print(f"  {name}: {value * 100:.1f} % of one core")
        elif isinstance(value, tuple):
            print(f"  {name}: {value[0]:.0f} / {value[1]:.0f}")
        else:
            print(f"  {name}: {value:.2f}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--igo", required=True)
    parser.add_argument("--seconds", type=float, default=10, help="seconds of idling measured per screen")
    parser.add_argument("--settle", type=float, default=1, help="seconds waited on a screen before measuring")
    parser.add_argument("--moves-19", type=int, default=4,
                        help="Black's moves in the 19-line game against 二段 (0 leaves the game out)")
    parser.add_argument("--later-starts", type=int, default=3, help="later starts timed in the same data folder")
    parser.add_argument("--renderer", default="software",
                        help="SDL's render driver (software, opengl, ...; 'default' lets SDL choose)")
    args = parser.parse_args()
    require_tools()
    if shutil.which("taskset") is None:
        raise SystemExit("igo-measure: taskset is missing (util-linux)")
    if args.renderer == "default":
        os.environ.pop("SDL_RENDER_DRIVER", None)
    else:
        os.environ["SDL_RENDER_DRIVER"] = args.renderer

    data_dir, figures = first_run(args.igo, args.seconds, args.settle, args.moves_19)
    try:
        for _ in range(args.later_starts):
            for name, value in later_start(args.igo, data_dir, args.settle).items():
                figures.setdefault(name, []).append(value)
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    for name in [name for name, value in figures.items() if isinstance(value, list)]:
        runs = figures.pop(name)
        figures[name] = runs[0] if isinstance(runs[0], tuple) else sorted(runs)[len(runs) // 2]
    print_figures(f"{args.igo}, renderer {args.renderer}, two cores, {args.seconds:g} s per screen "
                  f"(later starts: the median of {args.later_starts}):", figures)


if __name__ == "__main__":
    main()
