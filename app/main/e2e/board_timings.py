"""Figures of the real game window, each run pinned to two cores (taskset -c 0,1) in its own data
folder and virtual display; prints them, asserts nothing.

1. The computer's reply at levels 0 to 3 on 9 and 19 lines: from just before the mouse button
   goes down on a point to the first window picture that shows the computer's stone.
2. Frame time on 19 lines while the computer searches at the top level (二段): perf's uprobes on
   the entry and the return of the frame loop's one frame (Platform::FrameLoop::Step: input,
   the scene's update, drawing, present) and of the present within it time every frame between
   the click and the answer. The present waits for the display's next picture, so the whole
   frame stays near 16.7 ms while the game keeps up; the time before the present is the game's
   own work. Needs perf and root, with tracefs mounted (mount -t tracefs nodev /sys/kernel/tracing).

    python3 board_timings.py --igo build/app/main/igo [--moves 5]
"""

import argparse
import os
import re
import signal
import statistics
import subprocess
import tempfile
import time

import board_play
import board_screen
import screens
from session import Session

PINNED = ("taskset", "-c", "0,1")
OPENING19 = [(3, 3), (15, 15), (15, 3), (3, 15), (9, 9), (9, 3), (3, 9), (15, 9), (9, 15)]
OPENING9 = [(2, 2), (6, 6), (6, 2), (2, 6), (4, 4), (4, 2), (2, 4), (6, 4), (4, 6)]


class TimedTap:
    """Taps a point and remembers when the button was about to go down."""

    def __init__(self, session, lines):
        self.session, self.lines, self.pressed_at = session, lines, []

    def __call__(self, point):
        game = self.session.game
        game.move_to(*screens.board_point(self.lines, *point))
        time.sleep(0.1)
        self.pressed_at.append(time.time())
        game.press(*screens.board_point(self.lines, *point))
        game.release(settle=0)


def reply_times(igo, lines, level, moves):
    session = Session(igo, wrapper=PINNED)
    try:
        session.start()
        board_play.new_computer_game(session, lines, level)
        tap = TimedTap(session, lines)
        play = board_play.ComputerGame(session, lines, place=tap)
        for point in (OPENING9 if lines == 9 else OPENING19)[:moves]:
            play.play_points([point])
        # A pass of the computer adds a notice but no stone: its replies still count.
        return [seen - pressed for seen, pressed in zip(play.answered_at, tap.pressed_at)]
    finally:
        session.close()


def symbol_address(igo, name):
    for line in subprocess.run(["nm", "-C", igo], capture_output=True, text=True, check=True).stdout.splitlines():
        address, kind, symbol = line.split(" ", 2)
        if kind == "T" and symbol == name:
            return int(address, 16)
    raise SystemExit(f"the binary has no symbol {name}")


# Entry and return probes: one frame, and the present at its end (which waits for the display).
PROBED = {"igo_frame": "Platform::FrameLoop::Step()", "igo_present": "Platform::GameWindow::Present() const"}


def frame_times_during_search(igo):
    """Seconds of the search, and (whole frame, present) in ms for every frame within it."""
    probes = []
    for event, symbol in PROBED.items():
        address = symbol_address(igo, symbol)
        probes += ["--add", f"{event}=0x{address:x}", "--add", f"{event}_end=0x{address:x}%return"]
    subprocess.run(["perf", "probe", "-q", "-x", igo, *probes], check=True)
    events = sum((["-e", f"probe_igo:{e}", "-e", f"probe_igo:{e}_end__return"] for e in PROBED), [])
    recording = tempfile.NamedTemporaryFile(prefix="igo-frames-", suffix=".data", delete=False).name
    session = Session(igo, wrapper=PINNED)
    try:
        session.start()
        board_play.new_computer_game(session, 19, 7)  # a fresh data folder starts at 19 lines, 二段
        game = session.game
        recorder = subprocess.Popen(["perf", "record", "-q", "-k", "CLOCK_MONOTONIC", "-o", recording,
                                     "-p", str(game.process.pid), *events],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)  # perf attaches
        game.click(*screens.board_point(19, 3, 3), settle=0)
        clicked = time.monotonic()
        game.wait_for(lambda g, i: board_screen.ready(g, i) and board_screen.stone_at(g, i, 19, (3, 3)) == "B"
                      and list(board_screen.stones(g, i, 19).values()).count("W") == 1,
                      "the computer's answer at the top level", timeout=120, poll=0.25)
        answered = time.monotonic()
        recorder.send_signal(signal.SIGINT)
        recorder.wait(timeout=60)
    finally:
        session.close()
        subprocess.run(["perf", "probe", "-q", "-d", "probe_igo:*"])
    script = subprocess.run(["perf", "script", "-i", recording, "-F", "time,event"], capture_output=True,
                            text=True, check=True).stdout
    os.remove(recording)
    frames, opened, present = [], {}, 0.0
    for at, event in re.findall(r"(\d+\.\d+):\s+probe_igo:(\w+):", script):
        at, name = float(at), event.removesuffix("_end__return")
        if not event.endswith("_end__return"):
            opened[name] = at
        elif name in opened:
            length = (at - opened.pop(name)) * 1000
            if name == "igo_present":
                present = length
            elif clicked <= at <= answered:
                frames.append((length, present))
    return answered - clicked, frames


def spread(values):
    values = sorted(values)
    return (f"median {statistics.median(values):.2f}, 99th percentile {values[int(len(values) * 0.99)]:.2f}, "
            f"max {values[-1]:.2f} ms")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--igo", required=True)
    parser.add_argument("--moves", type=int, default=5, help="moves timed per level and board size")
    args = parser.parse_args()

    print("computer's reply, button down to stone shown (s), two cores:")
    for lines in (9, 19):
        for level in range(4):
            times = reply_times(args.igo, lines, level, args.moves)
            print(f"  {lines} lines, level {level}: median {statistics.median(times):.3f}, "
                  f"max {max(times):.3f} over {len(times)} moves")

    search, frames = frame_times_during_search(args.igo)
    work = [whole - present for whole, present in frames]
    print(f"19 lines, top-level search of {search:.1f} s on two cores: {len(frames)} frames "
          f"({len(frames) / search:.1f} a second)")
    print(f"  whole frame (input, update, drawing, present with its wait for the display): "
          f"{spread(whole for whole, _ in frames)}")
    print(f"  before the present (input, the scene's update, the draw calls): {spread(work)}; "
          f"{sum(w >= 16 for w in work)} of {len(work)} at 16 ms or more")


if __name__ == "__main__":
    main()
