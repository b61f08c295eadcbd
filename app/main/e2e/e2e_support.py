"""Drives the real game binary in a virtual X display with real mouse input.

Screens are recognised from screenshot pixels; positions are given in the game's
720 x 1280 canvas and mapped through the window's letterbox.
"""

import os
import shutil
import subprocess
import tempfile
import time

CANVAS_W, CANVAS_H = 720, 1280


def require_tools():
    missing = [t for t in ("Xvfb", "xdotool", "import") if shutil.which(t) is None]
    if missing:
        raise SystemExit("e2e: missing tools: " + ", ".join(missing) + " (scripts/install-deps.sh)")


class VirtualDisplay:
    """An Xvfb server on a free display number, for the life of the object."""

    def __init__(self, width=900, height=1400):
        read_fd, write_fd = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.name = ":" + number

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class Image:
    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    def at(self, x, y):
        i = (int(y) * self.width + int(x)) * 3
        return tuple(self.pixels[i:i + 3])


def parse_ppm(data):
    # P6 <w> <h> <max>\n<rgb bytes>
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise ValueError("not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    return Image(width, height, data[pos + 1:pos + 1 + width * height * 3])


class Game:
    """The game binary in its own data folder on a virtual display."""

    def __init__(self, binary, display, data_dir=None, extra_args=()):
        self.display = display
        self.env = dict(os.environ, DISPLAY=display.name, SDL_AUDIODRIVER="dummy")
        self.data_dir = data_dir or tempfile.mkdtemp(prefix="igo-e2e-")
        self.log = open(os.path.join(self.data_dir, "game.log"), "w")
        self.process = subprocess.Popen([binary, "--data-dir", self.data_dir, *extra_args],
                                        env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.window = self._find_window()
        self._read_geometry()

    def _xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=20).stdout

    def _find_window(self, timeout=30):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError("the game ended at start-up; see " + self.log.name)
            ids = self._xdotool("search", "--class", "igo").split()
            if ids:
                return ids[0]
            time.sleep(0.2)
        raise RuntimeError("no game window appeared")

    def _read_geometry(self):
        out = self._xdotool("getwindowgeometry", "--shell", self.window)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        self.width, self.height = int(values["WIDTH"]), int(values["HEIGHT"])
        self.scale = min(self.width / CANVAS_W, self.height / CANVAS_H)
        self.offset_x = (self.width - CANVAS_W * self.scale) / 2
        self.offset_y = (self.height - CANVAS_H * self.scale) / 2

    def to_window(self, x, y):
        return int(self.offset_x + x * self.scale), int(self.offset_y + y * self.scale)

    def click(self, x, y, settle=0.5):
        """A real left click at canvas (x, y); then waits `settle` seconds (fades take 0.3 s)."""
        wx, wy = self.to_window(x, y)
        self._xdotool("mousemove", "--window", self.window, str(wx), str(wy))
        time.sleep(0.05)
        self._xdotool("click", "1")
        time.sleep(settle)

    def screenshot(self):
        data = subprocess.run(["import", "-window", self.window, "-depth", "8", "ppm:-"], env=self.env,
                              capture_output=True, timeout=20).stdout
        return parse_ppm(data)

    def save_screenshot(self, path):
        subprocess.run(["import", "-window", self.window, path], env=self.env, check=True, timeout=20)

    def pixel(self, image, x, y):
        return image.at(*self.to_window(x, y))

    def wait_for(self, predicate, what, timeout=30):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.process.poll() is not None:
                raise AssertionError(f"the game ended while waiting for {what}")
            image = self.screenshot()
            if predicate(self, image):
                return image
            time.sleep(0.25)
        raise AssertionError("timed out waiting for " + what)

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
        self.log.close()


def close_to(colour, expected, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))
