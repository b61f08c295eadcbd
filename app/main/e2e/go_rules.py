"""Just enough of the rules to replay a record independently of the engine: stones, captures and
the prisoners each colour took."""

OTHER = {"B": "W", "W": "B"}


def _neighbours(lines, x, y):
    for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)):
        if 0 <= nx < lines and 0 <= ny < lines:
            yield nx, ny


def _group_without_liberty(stones, lines, start):
    """The chain through `start`, or an empty set when it has a liberty."""
    colour, chain, todo = stones[start], {start}, [start]
    while todo:
        for n in _neighbours(lines, *todo.pop()):
            if n not in stones:
                return set()
            if stones[n] == colour and n not in chain:
                chain.add(n)
                todo.append(n)
    return chain


def replay(lines, moves, start=None):
    """Plays `moves` ("B" | "W", x, y; x = y = -1 for a pass) from `start` ({(x, y): colour}).
    Returns the position and {"B": stones Black captured, "W": stones White captured}."""
    stones, prisoners = dict(start or {}), {"B": 0, "W": 0}
    for colour, x, y in moves:
        if x == -1:
            continue
        if (x, y) in stones:
            raise ValueError(f"{colour} at {(x, y)} on an occupied point")
        stones[(x, y)] = colour
        for n in _neighbours(lines, x, y):
            if stones.get(n) == OTHER[colour]:
                captured = _group_without_liberty(stones, lines, n)
                for p in captured:
                    del stones[p]
                prisoners[colour] += len(captured)
        if _group_without_liberty(stones, lines, (x, y)):
            raise ValueError(f"{colour} at {(x, y)} has no liberty")
    return stones, prisoners


def japanese_count(lines, stones, owners, prisoners):
    """Each colour's points: the empty points it owns, two for each opposing stone on a point it
    owns (the dead stone is a prisoner and its point territory), and the prisoners taken in play.
    `owners` is {(x, y): "B" | "W"} for the points the territory gives to a colour."""
    score = dict(prisoners)
    for point, owner in owners.items():
        on_point = stones.get(point)
        if on_point is None:
            score[owner] += 1
        elif on_point != owner:
            score[owner] += 2
    return score["B"], score["W"]
