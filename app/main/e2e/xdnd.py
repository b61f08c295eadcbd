"""Drops a file on a window the way a file manager does: the XDND protocol (version 5) spoken from
a window of our own, with the file offered as a text/uri-list selection."""

import ctypes
import ctypes.util
import time
import urllib.parse

_CLIENT_MESSAGE, _SELECTION_REQUEST, _SELECTION_NOTIFY = 33, 30, 31
_XDND_VERSION = 5


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5)]


class _SelectionRequest(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("owner", ctypes.c_ulong), ("requestor", ctypes.c_ulong),
                ("selection", ctypes.c_ulong), ("target", ctypes.c_ulong), ("property", ctypes.c_ulong),
                ("time", ctypes.c_ulong)]


class _Selection(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("requestor", ctypes.c_ulong), ("selection", ctypes.c_ulong),
                ("target", ctypes.c_ulong), ("property", ctypes.c_ulong), ("time", ctypes.c_ulong)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", _ClientMessage), ("request", _SelectionRequest),
                ("selection", _Selection), ("pad", ctypes.c_long * 24)]


def _xlib():
    x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XCreateSimpleWindow.restype = ctypes.c_ulong
    x11.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + \
        [ctypes.c_uint] * 3 + [ctypes.c_ulong] * 2
    x11.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(_Event)]
    x11.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                    ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XDestroyWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    return x11


class _Source:
    def __init__(self, display_name):
        self.x11 = _xlib()
        self.display = self.x11.XOpenDisplay(display_name.encode())
        if not self.display:
            raise RuntimeError(f"cannot open the display {display_name}")
        self.window = self.x11.XCreateSimpleWindow(self.display, self.x11.XDefaultRootWindow(self.display),
                                                   0, 0, 1, 1, 0, 0, 0)

    def atom(self, name):
        return self.x11.XInternAtom(self.display, name.encode(), 0)

    def message(self, target, kind, *values):
        event = _Event()
        event.client.type = _CLIENT_MESSAGE
        event.client.window = target
        event.client.message_type = self.atom(kind)
        event.client.format = 32
        for i, value in enumerate(values):
            event.client.l[i] = value
        self.x11.XSendEvent(self.display, target, 0, 0, ctypes.byref(event))
        self.x11.XFlush(self.display)

    def answer(self, request, data):
        """Hands the selection's data to the window that asked for it."""
        r = request.request
        self.x11.XChangeProperty(self.display, r.requestor, r.property, r.target, 8, 0, data, len(data))
        notify = _Event()
        notify.selection.type = _SELECTION_NOTIFY
        notify.selection.requestor, notify.selection.selection = r.requestor, r.selection
        notify.selection.target, notify.selection.property, notify.selection.time = r.target, r.property, r.time
        self.x11.XSendEvent(self.display, r.requestor, 0, 0, ctypes.byref(notify))
        self.x11.XFlush(self.display)

    def next_event(self, deadline):
        while time.monotonic() < deadline:
            if self.x11.XPending(self.display):
                event = _Event()
                self.x11.XNextEvent(self.display, ctypes.byref(event))
                return event
            time.sleep(0.01)
        return None

    def close(self):
        self.x11.XDestroyWindow(self.display, self.window)
        self.x11.XCloseDisplay(self.display)


def drop_file(display_name, target, path, root_x, root_y, timeout=20):
    """Drags `path` over window `target` at the screen point (root_x, root_y) and drops it there.
    Returns once the window says the drop is finished; raises if it refuses it or never answers."""
    source = _Source(display_name)
    try:
        uri_list = source.atom("text/uri-list")
        source.x11.XSetSelectionOwner(source.display, source.atom("XdndSelection"), source.window, 0)
        source.message(target, "XdndEnter", source.window, _XDND_VERSION << 24, uri_list, 0, 0)
        source.message(target, "XdndPosition", source.window, 0, (root_x << 16) | root_y, 0,
                       source.atom("XdndActionCopy"))
        data = ("file://" + urllib.parse.quote(path) + "\r\n").encode()
        status, finished = source.atom("XdndStatus"), source.atom("XdndFinished")
        deadline = time.monotonic() + timeout
        dropped = False
        while True:
            event = source.next_event(deadline)
            if event is None:
                raise RuntimeError("the window did not finish the drop")
            if event.type == _CLIENT_MESSAGE and event.client.message_type == status:
                if not event.client.l[1] & 1:
                    raise RuntimeError("the window does not accept the drop")
                if not dropped:
                    source.message(target, "XdndDrop", source.window, 0, 0, 0, 0)
                    dropped = True
            elif event.type == _SELECTION_REQUEST:
                source.answer(event, data)
            elif event.type == _CLIENT_MESSAGE and event.client.message_type == finished:
                return
    finally:
        source.close()
