"""Drives the real game binary in a virtual X display with real mouse input.

Screens are recognised from the window's pixels, read from the X server; positions are given
in the game's 720 x 1280 canvas and mapped through the window's letterbox.
"""

import ctypes
import ctypes.util
import os
import shutil
import struct
import subprocess
import tempfile
import time
import zlib

CANVAS_W, CANVAS_H = 720, 1280


def require_tools():
    missing = [t for t in ("Xvfb", "xdotool", "convert") if shutil.which(t) is None]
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
    """8-bit RGB pixels, row by row."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels

    def at(self, x, y):
        i = (int(y) * self.width + int(x)) * 3
        return tuple(self.pixels[i:i + 3])

    def crop(self, left, top, width, height):
        left, top = max(0, int(left)), max(0, int(top))
        width, height = min(int(width), self.width - left), min(int(height), self.height - top)
        rows = (self.pixels[((top + y) * self.width + left) * 3:((top + y) * self.width + left + width) * 3]
                for y in range(height))
        return Image(width, height, b"".join(rows))

    def write_png(self, path):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
        stride = self.width * 3
        raw = b"".join(b"\0" + self.pixels[y * stride:(y + 1) * stride] for y in range(self.height))
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
                      + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_ubyte)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_ignore_x_error = _ERROR_HANDLER(lambda display, event: 0)


class WindowCapture:
    """Reads a window's pixels straight from the X server (a few milliseconds, against a tenth of
    a second for a screenshot tool), so that waits and timings can poll finely."""

    _ALL_PLANES, _Z_PIXMAP = 0xFFFFFFFF, 2

    def __init__(self, display_name):
        self._x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        self._x11.XOpenDisplay.restype = ctypes.c_void_p
        self._x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self._x11.XGetImage.restype = ctypes.POINTER(_XImage)
        self._x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self._x11.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
        self._x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        # Xlib's own handler ends the process on an error, e.g. a picture of a window that has
        # just closed; this one lets XGetImage return nothing instead.
        self._x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
        self._x11.XSetErrorHandler(_ignore_x_error)
        self._display = self._x11.XOpenDisplay(display_name.encode())
        if not self._display:
            raise RuntimeError("cannot open the X display " + display_name)

    def grab(self, window, width, height):
        ximage = self._x11.XGetImage(self._display, window, 0, 0, width, height, self._ALL_PLANES, self._Z_PIXMAP)
        if not ximage:
            raise RuntimeError("the X server returned no image of the window (has it closed?)")
        try:
            info = ximage.contents
            if info.bits_per_pixel != 32:
                raise RuntimeError(f"a {info.bits_per_pixel}-bit window image; the display must be 24-bit")
            raw = ctypes.string_at(info.data, info.bytes_per_line * height)
            stride = info.bytes_per_line
        finally:
            self._x11.XDestroyImage(ximage)
        if stride != width * 4:
            raw = b"".join(raw[y * stride:y * stride + width * 4] for y in range(height))
        rgb = bytearray(width * height * 3)  # the server's pixels are B, G, R, unused
        rgb[0::3], rgb[1::3], rgb[2::3] = raw[2::4], raw[1::4], raw[0::4]
        return Image(width, height, bytes(rgb))

    def close(self):
        self._x11.XCloseDisplay(self._display)


class Game:
    """The game binary in its own data folder on a virtual display."""

    # How often start-up looks for the window; the start-up timer looks more often.
    window_poll_seconds = 0.2

    def __init__(self, binary, display, data_dir=None, extra_args=(), wrapper=()):
        """`wrapper`: a command the binary runs under, e.g. ("taskset", "-c", "0,1")."""
        self.display = display
        self.env = dict(os.environ, DISPLAY=display.name, SDL_AUDIODRIVER="dummy")
        self.data_dir = data_dir or tempfile.mkdtemp(prefix="igo-e2e-")
        self.log = open(os.path.join(self.data_dir, "game.log"), "w")
        self.process = subprocess.Popen([*wrapper, binary, "--data-dir", self.data_dir, *extra_args],
                                        env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.window, size = self._find_window()
        self._set_geometry(*size)
        self._capture = WindowCapture(display.name)

    def _xdotool(self, *args):
        return subprocess.run(["xdotool", *args], env=self.env, capture_output=True, text=True,
                              timeout=20).stdout

    def _find_window(self, timeout=30):
        """The game's window and its size, once the X server knows both: the window exists a
        moment before it has a geometry to report."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError("the game ended at start-up; see " + self.log.name)
            ids = self._xdotool("search", "--class", "igo").split()
            size = self._window_size(ids[0]) if ids else None
            if size:
                return ids[0], size
            time.sleep(self.window_poll_seconds)
        raise RuntimeError("no game window appeared")

    def _window_size(self, window):
        out = self._xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        width, height = int(values.get("WIDTH", 0)), int(values.get("HEIGHT", 0))
        return (width, height) if width > 0 and height > 0 else None

    def _set_geometry(self, width, height):
        self.width, self.height = width, height
        self.scale = min(self.width / CANVAS_W, self.height / CANVAS_H)
        self.offset_x = (self.width - CANVAS_W * self.scale) / 2
        self.offset_y = (self.height - CANVAS_H * self.scale) / 2

    def to_window(self, x, y):
        return int(self.offset_x + x * self.scale), int(self.offset_y + y * self.scale)

    def move_to(self, x, y):
        wx, wy = self.to_window(x, y)
        self._xdotool("mousemove", "--window", self.window, str(wx), str(wy))

    def click(self, x, y, settle=0.5):
        """A real left click at canvas (x, y); then waits `settle` seconds (fades take 0.3 s).
        Button down and up are sent one by one: `xdotool click` lingers a tenth of a second."""
        self.press(x, y)
        self.release(settle)

    def press(self, x, y):
        """Moves to canvas (x, y) and holds the left button down there."""
        self.move_to(x, y)
        time.sleep(0.05)
        self._xdotool("mousedown", "1")

    def release(self, settle=0.5):
        self._xdotool("mouseup", "1")
        time.sleep(settle)

    def ctrl_wheel(self, x, y, notches):
        """Moves to canvas (x, y) and turns the wheel there with Ctrl held: `notches` > 0 away
        from the user (X button 4), < 0 toward (button 5). No button is pressed."""
        self.move_to(x, y)
        button = "4" if notches > 0 else "5"
        self._xdotool("keydown", "ctrl", "click", "--repeat", str(abs(notches)), button, "keyup", "ctrl")

    def drag_to(self, start, end, steps=8, step_seconds=0.05):
        """With the button held, moves from canvas `start` to `end` in `steps` frames-apart steps."""
        for i in range(1, steps + 1):
            time.sleep(step_seconds)
            self.move_to(start[0] + (end[0] - start[0]) * i / steps, start[1] + (end[1] - start[1]) * i / steps)
        time.sleep(step_seconds)

    def drag(self, start, end, steps=8, step_seconds=0.05, settle=0.5):
        """Presses the left button at canvas `start`, moves to `end` and releases there."""
        self.press(*start)
        self.drag_to(start, end, steps, step_seconds)
        self.release(settle)

    def screenshot(self):
        return self._capture.grab(int(self.window), self.width, self.height)

    def save_screenshot(self, path, image=None):
        """Writes `image` (by default the window now) to `path` as PNG."""
        (image or self.screenshot()).write_png(path)

    def pixel(self, image, x, y):
        return image.at(*self.to_window(x, y))

    # A screen switched to fades in over 0.3 s of the game's clock, which is the wall clock, and
    # takes no taps until the frame that ends the fade; a screenshot cannot tell that frame from
    # the one before it, so the wait runs past the fade by more than a slow frame.
    FADE_IN_SECONDS = 0.3
    FADE_END_MARGIN_SECONDS = 0.3

    def wait_for_screen(self, predicate, what, timeout=30):
        """Waits for a screen that was switched to and for the end of its fade-in; returns the
        screen as it is then."""
        self.wait_for(predicate, what, timeout)
        time.sleep(self.FADE_IN_SECONDS + self.FADE_END_MARGIN_SECONDS)
        return self.wait_for(predicate, what + " after its fade-in", timeout)

    def wait_for(self, predicate, what, timeout=30, poll=0.1):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.process.poll() is not None:
                raise AssertionError(f"the game ended while waiting for {what}")
            image = self.screenshot()
            if predicate(self, image):
                return image
            time.sleep(poll)
        raise AssertionError("timed out waiting for " + what)

    def close(self):
        self._capture.close()
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
        self.log.close()


def close_to(colour, expected, tolerance=40):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))
