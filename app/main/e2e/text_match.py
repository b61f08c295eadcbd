"""Reads labels off the screen without OCR: candidate texts are drawn with the fonts the game
itself uses (fontconfig's answer for Japanese, and Liberation Sans for digits, Latin letters and
signs, at the label's pixel size) by ImageMagick, and the candidate whose ink matches the screen's
ink best is the text shown. Numbers are read glyph by glyph against the ten digits drawn the same
way."""

import functools
import re
import subprocess


def _fc_match(pattern):
    return subprocess.run(["fc-match", "-f", "%{file}", pattern], capture_output=True, text=True,
                          check=True, timeout=20).stdout.strip()


@functools.lru_cache(maxsize=None)
def font_file():
    # The game asks fontconfig the same questions (":lang=ja", "Liberation Sans").
    return _fc_match(":lang=ja")


@functools.lru_cache(maxsize=None)
def digit_font_file():
    return _fc_match("Liberation Sans")


def runs(text):
    """The game's split of a line into runs of one font: (text, font file) pairs. Printable ASCII
    goes to the digit font, the rest to the Japanese one; a space stays with the run before it."""
    parts = []
    for c in text:
        digit = parts[-1][1] if c == " " and parts else "!" <= c <= "~"
        if parts and parts[-1][1] == digit:
            parts[-1][0] += c
        else:
            parts.append([c, digit])
    return [(part, digit_font_file() if digit else font_file()) for part, digit in parts]


@functools.lru_cache(maxsize=None)
def _metrics(text, font, pixel_size):
    """ImageMagick's advance width and ascent of `text` in `font`, in pixels."""
    log = subprocess.run(["convert", "-debug", "annotate", "-density", "72", "-font", font, "-pointsize",
                          str(pixel_size), "label:" + text, "null:"], capture_output=True, text=True,
                         check=True, timeout=20).stderr
    found = re.search(r"ascent: ([-\d.]+);.*origin: ([-\d.]+),", log)
    return float(found.group(2)), float(found.group(1))


class Ink:
    """How much ink each pixel of a picture carries, 0 to 1, cut to the inked box."""

    def __init__(self, width, height, values):
        self.width, self.height, self.values = width, height, values

    def at(self, x, y):
        return self.values[y * self.width + x]

    def trimmed(self, threshold=0.35):
        xs = [x for x in range(self.width) if any(self.at(x, y) > threshold for y in range(self.height))]
        ys = [y for y in range(self.height) if any(self.at(x, y) > threshold for x in range(self.width))]
        if not xs:
            return Ink(0, 0, [])
        return self.cut(xs[0], ys[0], xs[-1] + 1, ys[-1] + 1)

    def cut(self, left, top, right, bottom):
        return Ink(right - left, bottom - top,
                   [self.at(x, y) for y in range(top, bottom) for x in range(left, right)])

    def glyphs(self, threshold=0.35):
        """The runs of inked columns, left to right, each trimmed."""
        inked = [any(self.at(x, y) > threshold for y in range(self.height)) for x in range(self.width)]
        runs, start = [], None
        for x, on in enumerate(inked + [False]):
            if on and start is None:
                start = x
            elif not on and start is not None:
                runs.append(self.cut(start, 0, x, self.height).trimmed(threshold))
                start = None
        return runs


def screen_ink(image, box):
    """Ink of the window region `box` (left, top, width, height in window pixels): the distance of
    each pixel from the region's commonest colour (its background), scaled to the strongest."""
    region = image.crop(*box)
    pixels = [region.pixels[i:i + 3] for i in range(0, len(region.pixels), 3)]
    counts = {}
    for p in pixels:
        counts[p] = counts.get(p, 0) + 1
    background = max(counts, key=counts.get)
    distances = [sum(abs(a - b) for a, b in zip(p, background)) for p in pixels]
    strongest = max(distances) or 1
    return Ink(region.width, region.height, [d / strongest for d in distances])


def _drawing(text, pixel_size, font):
    """The ImageMagick arguments that draw `text` as the game does (or all in `font`): one font
    alone as a label, or its runs side by side on one baseline."""
    parts = [(text, font)] if font else runs(text)
    if len(parts) == 1:
        return ["-background", "white", "-fill", "black", "-font", parts[0][1], "-density", "72",
                "-pointsize", str(pixel_size), "label:" + text]
    metrics = [_metrics(part, font, pixel_size) for part, font in parts]
    baseline = max(ascent for _, ascent in metrics)
    width, height = int(sum(advance for advance, _ in metrics)) + pixel_size, int(baseline + pixel_size)
    arguments = ["-size", f"{width}x{height}", "xc:white", "-fill", "black", "-density", "72",
                 "-pointsize", str(pixel_size)]
    x = 0.0
    for (part, font), (advance, _) in zip(parts, metrics):
        arguments += ["-font", font, "-annotate", f"+{x:g}+{baseline:g}", part]
        x += advance
    return arguments


@functools.lru_cache(maxsize=None)
def drawn_ink(text, pixel_size, font=None):
    """`text` drawn black on white at `pixel_size` pixels to the em, as ink: in the game's fonts,
    or all in the font file `font`."""
    pgm = subprocess.run(["convert", *_drawing(text, pixel_size, font), "-depth", "8", "pgm:-"],
                         capture_output=True, check=True, timeout=20).stdout
    fields, pos = [], 0
    while len(fields) < 4:
        end = pos
        while not pgm[end:end + 1].isspace():
            end += 1
        fields.append(pgm[pos:end])
        pos = end + 1
    width, height = int(fields[1]), int(fields[2])
    return Ink(width, height, [(255 - v) / 255 for v in pgm[pos:pos + width * height]]).trimmed()


def similarity(shown, drawn, shift=1):
    """Normalised correlation of two inked boxes aligned at their top-left corners, the best over
    shifts of up to `shift` pixels; boxes whose sizes differ by more than a few pixels score 0."""
    if not shown.width or not drawn.width:
        return 0.0
    if abs(shown.width - drawn.width) > max(3, drawn.width // 10) or abs(shown.height - drawn.height) > 3:
        return 0.0
    best = 0.0
    for dx in range(-shift, shift + 1):
        for dy in range(-shift, shift + 1):
            sum_ab = sum_aa = sum_bb = 0.0
            for y in range(max(0, -dy), min(drawn.height, shown.height - dy)):
                for x in range(max(0, -dx), min(drawn.width, shown.width - dx)):
                    a, b = shown.at(x + dx, y + dy), drawn.at(x, y)
                    sum_ab += a * b
                    sum_aa += a * a
                    sum_bb += b * b
            if sum_aa and sum_bb:
                best = max(best, sum_ab / (sum_aa * sum_bb) ** 0.5)
    return best


def best_text(image, box, candidates, pixel_size, at_least=0.85):
    """The candidate that the region shows (None when none matches at least `at_least`), and
    every candidate's score, best first."""
    shown = screen_ink(image, box).trimmed()
    scores = sorted(((similarity(shown, drawn_ink(text, pixel_size)), text) for text in set(candidates)),
                    reverse=True)
    return (scores[0][1] if scores[0][0] >= at_least else None), scores


def read_number(image, box, pixel_size):
    """The decimal number the region shows, read digit by digit; None when a glyph matches no
    digit well."""
    digits = ""
    for glyph in screen_ink(image, box).trimmed().glyphs():
        score, digit = max((similarity(glyph, drawn_ink(d, pixel_size), shift=1), d) for d in "0123456789")
        if score < 0.8:
            return None
        digits += digit
    return int(digits) if digits else None
