"""Reads slot files through the igo-slot tool, and converts its GTP points to board points."""

import re
import subprocess

GTP_COLUMNS = "ABCDEFGHJKLMNOPQRST"


def show(igo_slot, path):
    return subprocess.run([igo_slot, "show", str(path)], capture_output=True, text=True, check=True,
                          timeout=20).stdout


def sgf(igo_slot, path):
    return subprocess.run([igo_slot, "sgf", str(path)], capture_output=True, text=True, check=True,
                          timeout=20).stdout


def field(shown, name):
    """The value of a "name: value" line of `igo-slot show`."""
    match = re.search(rf"^{re.escape(name)}: (.*)$", shown, re.MULTILINE)
    if not match:
        raise AssertionError(f"igo-slot show printed no {name!r}:\n{shown}")
    return match.group(1)


def gtp_to_point(vertex, lines):
    """"C7" on a 9-line board -> (2, 2), x to the right and y downward; "pass" -> (-1, -1)."""
    if vertex.lower() == "pass":
        return -1, -1
    return GTP_COLUMNS.index(vertex[0].upper()), lines - int(vertex[1:])


def moves(shown):
    """The recorded moves as ("B" | "W", x, y), in order, checked against the head entry's count."""
    lines = int(field(shown, "board size"))
    header = re.search(r"^moves: (\d+) \(head entry counts (-?\d+)\)$", shown, re.MULTILINE)
    if not header or header.group(1) != header.group(2):
        raise AssertionError("the move count and the head entry disagree:\n" + shown)
    found = re.findall(r"^  (\d+) ([BW]) (\S+)$", shown.split("moves:", 1)[1], re.MULTILINE)
    if [int(n) for n, _, _ in found] != list(range(1, int(header.group(1)) + 1)):
        raise AssertionError("the moves are not numbered 1 to their count:\n" + shown)
    return [(colour, *gtp_to_point(vertex, lines)) for _, colour, vertex in found]
