"""SGF both ways against readers and writers nobody here wrote: games GNU Go wrote are imported
into record slots, and the SGF igo-slot writes of them is read by sgf2dg, by @sabaki/sgf and by
GNU Go, which must find the same game (and the same end position) GNU Go played. Finished games
carry their result, unfinished ones none."""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

SKIP = 77
GNUGO_GAMES = ["gnugo-9x9-handicap3", "gnugo-13x13-handicap2"]
RESULT = re.compile(r"^(0|[BW]\+(R|\d+(\.\d)?))$")


class Tools:
    def __init__(self, args):
        self.igo_slot = args.igo_slot
        self.gnugo = shutil.which("gnugo") or ("/usr/games/gnugo" if os.path.exists("/usr/games/gnugo") else None)
        self.sgf2dg = shutil.which("sgf2dg")
        self.node = shutil.which("node")
        self.sabaki_modules = args.sabaki_modules
        self.sabaki_script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "sabaki_read.js")

    def missing(self):
        missing = [name for name, path in (("gnugo", self.gnugo), ("sgf2dg", self.sgf2dg), ("node", self.node))
                   if not path]
        if not os.path.isdir(os.path.join(self.sabaki_modules, "@sabaki", "sgf")):
            missing.append("@sabaki/sgf in " + self.sabaki_modules)
        return missing

    def run(self, command, cwd=None):
        return subprocess.run(command, cwd=cwd, capture_output=True, text=True, timeout=120)

    def import_game(self, sgf, slot):
        done = self.run([self.igo_slot, "import", sgf, slot])
        check(done.returncode == 0, f"igo-slot import {sgf}: {done.stderr}")

    def write_sgf(self, slot, out):
        done = self.run([self.igo_slot, "sgf", slot])
        check(done.returncode == 0, f"igo-slot sgf {slot}: {done.stderr}")
        with open(out, "w", encoding="utf-8") as f:
            f.write(done.stdout)

    def sabaki(self, sgf):
        done = subprocess.run([self.node, self.sabaki_script, sgf], capture_output=True, text=True, timeout=60,
                              env={**os.environ, "NODE_PATH": self.sabaki_modules})
        check(done.returncode == 0, f"@sabaki/sgf cannot read {sgf}: {done.stderr}")
        return json.loads(done.stdout)

    def sgf2dg_reads(self, sgf, folder):
        # sgf2dg writes its diagram beside the file it reads; it can loop on broken input.
        done = subprocess.run([self.sgf2dg, sgf], cwd=folder, capture_output=True, text=True, timeout=60)
        tex = os.path.splitext(sgf)[0] + ".tex"
        check(done.returncode == 0 and os.path.getsize(tex) > 0, f"sgf2dg cannot read {sgf}: {done.stderr}")

    def gnugo_end_position(self, sgf, out):
        done = self.run([self.gnugo, "--quiet", "-l", sgf, "--printsgf", out])
        check(done.returncode == 0, f"GNU Go cannot load {sgf}: {done.stderr}")
        return stones(self.sabaki(out)["root"])


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def stones(root):
    return {colour: sorted(root.get(colour, [])) for colour in ("AB", "AW")}


def same_game(ours, theirs):
    """The root settings and the main line as both files give them (a pass is [] or [tt])."""
    for ident in ("SZ", "HA"):
        check(ours["root"].get(ident) == theirs["root"].get(ident), f"{ident}: {ours['root'].get(ident)} "
              f"against {theirs['root'].get(ident)}")
    check(float(ours["root"]["KM"][0]) == float(theirs["root"]["KM"][0]), "komi differs")
    check(stones(ours["root"]) == stones(theirs["root"]), "the start stones differ")
    normal = [[[c, "" if v == "tt" else v] for c, v in game["moves"]] for game in (ours, theirs)]
    check(normal[0] == normal[1], f"the moves differ:\n{normal[0]}\n{normal[1]}")


def gnugo_game(tools, folder, fixtures, name, slot):
    source = os.path.join(fixtures, name + ".sgf")
    slot_file = os.path.join(folder, f"Slot_{slot}.dat")
    ours = os.path.join(folder, name + ".sgf")
    tools.import_game(source, slot_file)
    tools.write_sgf(slot_file, ours)
    tools.sgf2dg_reads(ours, folder)
    written = tools.sabaki(ours)
    same_game(written, tools.sabaki(source))
    check(RESULT.match(written["root"].get("RE", [""])[0]), f"no result of the finished game: {written['root']}")
    printed = tools.sabaki(os.path.join(fixtures, name + ".final.sgf"))
    check(tools.gnugo_end_position(ours, os.path.join(folder, name + ".end.sgf")) == stones(printed["root"]),
          "GNU Go reaches another end position from what igo-slot wrote")


def written_result(tools, folder, name, game, slot):
    source = os.path.join(folder, name + ".in.sgf")
    with open(source, "w", encoding="utf-8") as f:
        f.write(game)
    slot_file = os.path.join(folder, f"Slot_{slot}.dat")
    ours = os.path.join(folder, name + ".sgf")
    tools.import_game(source, slot_file)
    tools.write_sgf(slot_file, ours)
    tools.sgf2dg_reads(ours, folder)
    return tools.sabaki(ours)["root"].get("RE")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--igo-slot", required=True)
    parser.add_argument("--fixtures", required=True)
    parser.add_argument("--sabaki-modules", required=True, help="node_modules folder holding @sabaki/sgf")
    args = parser.parse_args()
    tools = Tools(args)
    if tools.missing():
        print("skipped: missing " + ", ".join(tools.missing()) + " (scripts/install-deps.sh installs them)")
        return SKIP

    folder = tempfile.mkdtemp(prefix="igo-sgf-interop-")
    cases = [(f"GNU Go game {name}", lambda name=name, slot=slot: gnugo_game(tools, folder, args.fixtures, name,
                                                                             slot))
             for slot, name in enumerate(GNUGO_GAMES)]
    cases += [
        ("resigned game", lambda: check(
            written_result(tools, folder, "resigned", "(;SZ[9]RE[W+R];B[ee];W[cc])", 10) == ["W+R"],
            "the resignation is not written as RE[W+R]")),
        ("unfinished game", lambda: check(
            written_result(tools, folder, "unfinished", "(;SZ[13]KM[6.5];B[gg];W[])", 11) is None,
            "an unfinished game has a result")),
    ]
    failed = 0
    for what, case in cases:
        try:
            case()
            print(f"ok: {what}")
        except (AssertionError, subprocess.TimeoutExpired) as failure:
            failed += 1
            print(f"FAILED: {what}: {failure}")
    shutil.rmtree(folder)
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
