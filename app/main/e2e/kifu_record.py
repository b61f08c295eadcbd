"""Game record slot files put together byte by byte, independently of the game's own writer.

Layout, little-endian: name length in UTF-16 units, the name in UTF-8 with one NUL; the same for the
date; character, resigned flag, status, entry count (moves + 1); the 361-byte start position
(index x + 19 * y); nine setting integers; 14-byte move entries (head entry first, whose number is
the move count); a 200-byte checksum area whose last 16 bytes are the MD5 of everything before them.
"""

import hashlib
import struct

EMPTY, WHITE, BLACK = 0, 1, 2
COLOURS = {"B": BLACK, "W": WHITE}
SS_MAN, SS_COM = 0, 256
SS_ST_REPLAY, SS_ST_EDIT_TERR, SS_ST_PLAY, SS_ST_GAMEOVER = 1, 2, 4, 7
SS_RULE_JAPAN, SS_LEVEL_MOSTHI, SS_ENGINE5_1 = 2, 4, 1793

DIGEST_SIZE = 16
CHECKSUM_AREA = 200


def _text(value):
    units = len(value.encode("utf-16-le")) // 2
    return struct.pack("<i", units) + value.encode("utf-8") + b"\0"


def _entry(number, colour, x, y, time=0):
    # nStoneNum, nStoneColor, x, y (16 bits each), nTime (32 bits), nDeadCount (16 bits)
    return struct.pack("<hhhhih", number, colour, x, y, time, 0)


def play_setting(black, white, board_size, level, handicap=0, komi_tenths=65):
    return [black, white, handicap, board_size, level, komi_tenths, SS_RULE_JAPAN, SS_LEVEL_MOSTHI,
            SS_ENGINE5_1 + level]


def game_record(title, date, character, status, setting, moves, start_stones=(), resigned=False,
                head_count=None, head_time=0):
    """`moves`: ("B" | "W", x, y) in order, x = y = -1 for a pass; `start_stones`: the same without
    order, for the start position; `head_count`: the head entry's move count, by default the number
    of moves; `head_time`: its time field, which is 1 in a game that was opened from a record (the
    open screen hands the engine such a head). Returns the record with a zero checksum area."""
    board = bytearray(361)
    for colour, x, y in start_stones:
        board[x + 19 * y] = COLOURS[colour]
    entries = [_entry(len(moves) if head_count is None else head_count, 0, 0, 0, head_time)]
    entries += [_entry(n, COLOURS[colour], x, y) for n, (colour, x, y) in enumerate(moves, start=1)]
    return b"".join([
        _text(title),
        _text(date),
        struct.pack("<4i", character, 1 if resigned else 0, status, len(entries)),
        bytes(board),
        struct.pack("<9i", *setting),
        *entries,
        bytes(CHECKSUM_AREA),
    ])


def sealed(record):
    """The slot file of `record`: its last 16 bytes replaced by the MD5 of the bytes before them."""
    body = record[:-DIGEST_SIZE]
    return body + hashlib.md5(body).digest()
