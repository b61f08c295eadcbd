"""Figures of the real game window under Xvfb, each run pinned to two cores (taskset -c 0,1) in a
fresh data folder: CPU time used while the game sits idle on the title, the board (9 lines, the
player to move), the gallery and the record open screen; peak and steady memory (VmHWM, VmRSS);
and the start-up time, from the launch to the first window picture of the title screen without
the loading panel (the first picture that takes a tap). Prints them, asserts nothing.

    python3 tools/igo-measure/igo_measure.py --igo build/app/main/igo [--seconds 10] [--renderer software]
"""

import argparse
import os
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "main", "e2e"))

import board_play  # noqa: E402
import screens  # noqa: E402
from e2e_support import Game, require_tools  # noqa: E402
from session import Session  # noqa: E402

PINNED = ("taskset", "-c", "0,1")
TITLE_GALLERY_BUTTON = (360, 920)
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User + system CPU time of the process so far."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def memory_kib(pid):
    """VmHWM (peak) and VmRSS (now) in KiB."""
    values = {}
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            key, _, rest = line.partition(":")
            if key in ("VmHWM", "VmRSS"):
                values[key] = int(rest.split()[0])
    return values["VmHWM"], values["VmRSS"]


def idle_share(game, seconds):
    """The share of one core the game used over `seconds` of sitting still (nothing touched)."""
    pid = game.process.pid
    start_cpu, start = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return (cpu_seconds(pid) - start_cpu) / (time.monotonic() - start)


class TimedSession(Session):
    """A session whose start also times the launch up to the first picture of the title screen."""

    def start(self, data_dir=None):
        launched = time.monotonic()
        self.game = Game(self.igo, self.display, data_dir=data_dir, wrapper=self.wrapper)
        self.data_dir = self.game.data_dir
        self.game.wait_for(screens.title_shown, "the title screen", timeout=60, poll=0.01)
        self.startup_seconds = time.monotonic() - launched
        self.enter(screens.title_shown, "the title screen", "title")


def back_to_title(session):
    session.game._xdotool("key", "--window", session.game.window, "Escape")
    session.enter(screens.title_shown, "the title screen again", "title")


def measure(igo, seconds, settle):
    session = TimedSession(igo, wrapper=PINNED)
    figures = {}
    try:
        session.start()
        game = session.game
        figures["start-up to the title (s)"] = session.startup_seconds
        time.sleep(settle)
        figures["idle on the title"] = idle_share(game, seconds)
        figures["memory at the title (VmHWM, VmRSS KiB)"] = memory_kib(game.process.pid)

        game.click(*TITLE_GALLERY_BUTTON)
        session.enter(screens.character_select_shown, "the gallery", "gallery")
        time.sleep(settle)
        figures["idle on the gallery"] = idle_share(game, seconds)
        back_to_title(session)

        game.click(*screens.TITLE_KIFU_OPEN_BUTTON)
        session.enter(screens.kifu_list_shown, "the record open screen", "kifu-open")
        time.sleep(settle)
        figures["idle on the record open screen"] = idle_share(game, seconds)
        back_to_title(session)

        board_play.new_computer_game(session, lines=9, level=0)
        time.sleep(settle)
        figures["idle on the board (9 lines, player to move)"] = idle_share(game, seconds)
        figures["memory at the end (VmHWM, VmRSS KiB)"] = memory_kib(game.process.pid)
        session.quit()
    finally:
        session.close()
        if session.data_dir:
            shutil.rmtree(session.data_dir, ignore_errors=True)
    return figures


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--igo", required=True)
    parser.add_argument("--seconds", type=float, default=10, help="seconds of idling measured per screen")
    parser.add_argument("--settle", type=float, default=1, help="seconds waited on a screen before measuring")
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

    figures = measure(args.igo, args.seconds, args.settle)
    print(f"{args.igo}, renderer {args.renderer}, two cores, {args.seconds:g} s per screen:")
    for name, value in figures.items():
        if name.startswith("idle"):
            print(f"  {name}: {value * 100:.1f} % of one core")
        elif isinstance(value, tuple):
            print(f"  {name}: {value[0]} / {value[1]}")
        else:
            print(f"  {name}: {value:.2f}")


if __name__ == "__main__":
    main()
