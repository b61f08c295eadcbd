#!/usr/bin/env python3
"""Plays igo-gtp against GNU Go (or against igo-gtp at another level) over GTP and prints
the win rate.

Colours alternate (igo-gtp takes black in the even games), GNU Go referees the final
score, and the summary gives the win rate, igo-gtp's seconds per move, and the share of
games that ended by two passes in a row.

  match.py --igo build/tools/igo-gtp/igo-gtp --games 20 --size 9 --komi 7 --level 7
  match.py --igo ... --level 3 --opponent-level 2          # the ladder: level 3 against level 2
  match.py --igo ... --jobs 4 --cores 0,1 2,3 4,5 6,7 --threads 2
      # each game's igo-gtp pinned to two cores (taskset) with two search threads
  match.py --igo ... --handicap 3 --igo-colour W --cores 0,1 2,3 --gnugo-cores 8,9 10,11
      # igo-gtp gives three stones in every game; GNU Go of each game on its own two cores
  match.py --igo ... --trace-dir traces   # igo-gtp's standard error (IGO_SEARCH_TRACE) per game
"""

import argparse
import concurrent.futures
import os
import queue
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gtp"))
from gtp_engine import GtpEngine, GtpError, find_gnugo  # noqa: E402


def winner_of(score):
    """'B+3.5' -> 'B', 'W+R' -> 'W', '0' -> None."""
    score = score.strip().upper()
    return score[0] if score[:2] in ("B+", "W+") else None


def margin_of(score):
    """'B+3.5' -> 3.5; None for a resignation, a forfeit or no result."""
    try:
        return float(score.strip()[2:])
    except ValueError:
        return None


def sgf_point(move, size):
    """GTP vertex -> SGF point ('' for a pass)."""
    if move == "pass":
        return ""
    column = "abcdefghjklmnopqrst".index(move[0])
    row = size - int(move[1:])
    return "abcdefghijklmnopqrs"[column] + "abcdefghijklmnopqrs"[row]


def opponent_name(args):
    if args.opponent_level is not None:
        program = f" ({args.opponent_igo})" if args.opponent_igo else ""
        return f"igo-gtp level {args.opponent_level}{program}"
    return f"GNU Go level {args.gnugo_level}"


def write_sgf(path, args, result, moves):
    igo_name = f"igo-gtp level {args.level}"
    other_name = opponent_name(args)
    black, white = (igo_name, other_name) if result["igo"] == "B" else (other_name, igo_name)
    body = "".join(f";{colour}[{sgf_point(move, args.size)}]" for colour, move in moves if move != "resign")
    with open(path, "w", encoding="utf-8") as f:
        f.write(f"(;GM[1]FF[4]SZ[{args.size}]KM[{args.komi}]RU[Japanese]PB[{black}]PW[{white}]"
                f"RE[{result['score']}]{body})\n")


def pinned(argv, cores):
    """`argv` run on `cores` (a taskset list) when given."""
    return ["taskset", "-c", cores] + argv if cores else argv


def igo_engine(program, args, level, cores, trace_path=None):
    """igo-gtp at `level`, pinned to `cores` when given; its standard error, with the search
    trace switched on, goes to `trace_path` when given."""
    argv = pinned([program, "--level", str(level)], cores)
    env = dict(os.environ)
    if args.threads:
        env["IGO_SEARCH_THREADS"] = str(args.threads)
    if args.playouts:
        env["IGO_SEARCH_PLAYOUTS"] = str(args.playouts)
    if trace_path:
        env["IGO_SEARCH_TRACE"] = "1"
        env["IGO_TRACE_FILE"] = trace_path
        argv = ["sh", "-c", 'exec "$@" 2>"$IGO_TRACE_FILE"', "sh"] + argv
    return GtpEngine(argv, env)


def igo_colour_of(index, args):
    """igo-gtp's colour in game `index`: fixed by --igo-colour, else black in the even games."""
    if args.igo_colour in ("B", "W"):
        return args.igo_colour
    return "B" if index % 2 == 0 else "W"


def set_up(engines, args):
    for engine in engines:
        engine.send(f"boardsize {args.size}")
        engine.send("clear_board")
        engine.send(f"komi {args.komi}")
    if args.handicap < 2:
        return []
    placed = [sorted(engine.send(f"fixed_handicap {args.handicap}").lower().split()) for engine in engines]
    if any(stones != placed[0] for stones in placed):
        raise GtpError(f"the programs placed different handicap stones: {placed}")
    return placed[0]


def finished_for_gnugo(gnugo):
    """GNU Go, asked for a move for either side without playing it, would pass."""
    return all(gnugo.send(f"reg_genmove {colour}").lower() == "pass" for colour in ("b", "w"))


def play_game(index, args, gnugo_path, core_sets):
    # In handicap games igo-gtp alternates between giving and taking the stones, unless its
    # colour is fixed.
    igo_colour = igo_colour_of(index, args)
    cores, gnugo_cores = core_sets.get() if core_sets else (None, None)
    trace_path = os.path.join(args.trace_dir, f"game{index + 1:03}.log") if args.trace_dir else None
    igo = igo_engine(args.igo, args, args.level, cores, trace_path)
    gnugo = GtpEngine(pinned([gnugo_path, "--mode", "gtp", "--level", str(args.gnugo_level)], gnugo_cores))
    # Against another igo-gtp level GNU Go only keeps the board and counts the score.
    opponent = gnugo
    if args.opponent_level is not None:
        opponent = igo_engine(args.opponent_igo or args.igo, args, args.opponent_level, cores)
    engines = [e for e in (igo, opponent) if e is not gnugo] + [gnugo]
    result = {"index": index, "igo": igo_colour, "moves": 0, "igo_moves": 0, "igo_seconds": 0.0,
              "two_passes": False, "illegal": False, "score": "?", "winner": None}
    try:
        handicap = set_up(engines, args)
        moves = [("B", stone.lower()) for stone in handicap]
        to_move, passes = ("W" if handicap else "B"), 0
        while result["moves"] < args.max_moves:
            mover, other = (igo, opponent) if to_move == igo_colour else (opponent, igo)
            started = time.monotonic()
            move = mover.send(f"genmove {to_move}").lower()
            if mover is igo:
                result["igo_seconds"] += time.monotonic() - started
                result["igo_moves"] += 1
            result["moves"] += 1
            moves.append((to_move, move))
            if move == "resign":
                result["score"] = f"{'W' if to_move == 'B' else 'B'}+R"
                break
            try:
                other.send(f"play {to_move} {move}")
                if other is not gnugo and mover is not gnugo:
                    gnugo.send(f"play {to_move} {move}")
            except GtpError:
                if mover is igo:
                    result["illegal"] = True
                    result["score"] = f"{'W' if to_move == 'B' else 'B'}+illegal"
                    break
                raise
            passes = passes + 1 if move == "pass" else 0
            if passes == 2:
                result["two_passes"] = True
                result["finished"] = finished_for_gnugo(gnugo)
                break
            to_move = "W" if to_move == "B" else "B"
        if result["score"] == "?":
            result["score"] = gnugo.send("final_score")
            result["igo_score"] = igo.send("final_score")
        result["winner"] = winner_of(result["score"])
        if args.sgf_dir:
            write_sgf(os.path.join(args.sgf_dir, f"game{index + 1:03}.sgf"), args, result, moves)
    finally:
        for engine in engines:
            engine.close()
        if core_sets:
            core_sets.put((cores, gnugo_cores))
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--igo", default=shutil.which("igo-gtp") or "igo-gtp", help="the igo-gtp program")
    parser.add_argument("--gnugo", help="the gnugo program (default: PATH, then /usr/games/gnugo)")
    parser.add_argument("--games", type=int, default=20)
    parser.add_argument("--size", type=int, default=9)
    parser.add_argument("--komi", type=float, default=7.0)
    parser.add_argument("--level", type=int, default=7, help="igo-gtp level 0..7")
    parser.add_argument("--gnugo-level", type=int, default=10)
    parser.add_argument("--opponent-level", type=int, help="play igo-gtp at this level instead of GNU Go")
    parser.add_argument("--opponent-igo", help="another igo-gtp program for the opponent (with --opponent-level)")
    parser.add_argument("--handicap", type=int, default=0, help="stones for black (2..9)")
    parser.add_argument("--cores", nargs="+", help="core lists for taskset, one per game played at a time")
    parser.add_argument("--gnugo-cores", nargs="+",
                        help="core lists for GNU Go, paired with --cores (default: GNU Go unpinned)")
    parser.add_argument("--igo-colour", choices=("B", "W", "alternate"), default="alternate",
                        help="igo-gtp's colour in every game (default: black in the even games)")
    parser.add_argument("--trace-dir", help="write igo-gtp's search trace of every game into this folder")
    parser.add_argument("--threads", type=int, help="search threads of igo-gtp (IGO_SEARCH_THREADS)")
    parser.add_argument("--playouts", type=int,
                        help="igo-gtp's playouts a move, without a time limit (IGO_SEARCH_PLAYOUTS): "
                             "comparisons on a loaded machine")
    parser.add_argument("--max-moves", type=int, default=0, help="default: three times the points")
    parser.add_argument("--jobs", type=int, default=1, help="games played at the same time")
    parser.add_argument("--sgf-dir", help="write every game as an SGF file into this folder")
    args = parser.parse_args()
    for folder in (args.sgf_dir, args.trace_dir):
        if folder:
            os.makedirs(folder, exist_ok=True)
    if args.gnugo_cores and len(args.gnugo_cores) != len(args.cores or []):
        parser.error("--gnugo-cores needs one core list for each of --cores")
    if args.max_moves <= 0:
        args.max_moves = 3 * args.size * args.size
    gnugo_path = find_gnugo(args.gnugo)
    core_sets = None
    if args.cores:
        args.jobs = min(args.jobs, len(args.cores))
        core_sets = queue.Queue()
        for i, cores in enumerate(args.cores):
            core_sets.put((cores, args.gnugo_cores[i] if args.gnugo_cores else None))

    results = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = [pool.submit(play_game, i, args, gnugo_path, core_sets) for i in range(args.games)]
        for future in concurrent.futures.as_completed(futures):
            r = future.result()
            results.append(r)
            won = r["winner"] == r["igo"]
            per_move = r["igo_seconds"] / max(1, r["igo_moves"])
            print(f"game {r['index'] + 1:3}: igo-gtp {r['igo']}  {r['score']:>12}  "
                  f"(igo-gtp counts {r.get('igo_score', '-')})  {'won' if won else 'lost'}  "
                  f"{r['moves']} moves  {per_move:.2f} s/move{'  two passes' if r['two_passes'] else ''}"
                  f"{'' if not r['two_passes'] else '  finished' if r.get('finished') else '  not finished'}",
                  flush=True)

    games = len(results)
    wins = sum(1 for r in results if r["winner"] == r["igo"])
    as_black = [r for r in results if r["igo"] == "B"]
    as_white = [r for r in results if r["igo"] == "W"]
    seconds = sum(r["igo_seconds"] for r in results)
    moves = sum(r["igo_moves"] for r in results)
    agreed = sum(1 for r in results if winner_of(r.get("igo_score", "")) == r["winner"] and "igo_score" in r)
    print()
    handicap = f", handicap {args.handicap}" if args.handicap >= 2 else ""
    print(f"igo-gtp level {args.level} vs {opponent_name(args)}, {args.size}x{args.size}, komi {args.komi}{handicap}")
    print(f"win rate        {wins}/{games} = {100.0 * wins / max(1, games):.1f} %"
          f"  (as black {sum(1 for r in as_black if r['winner'] == 'B')}/{len(as_black)},"
          f" as white {sum(1 for r in as_white if r['winner'] == 'W')}/{len(as_white)})")
    slowest = max((r["igo_seconds"] / r["igo_moves"] for r in results if r["igo_moves"]), default=0.0)
    print(f"seconds/move    {seconds / max(1, moves):.2f}  ({moves} moves; the slowest game {slowest:.2f})")
    print(f"two passes      {sum(1 for r in results if r['two_passes'])}/{games}"
          f"  (GNU Go would pass for both sides in {sum(1 for r in results if r.get('finished'))})")
    print(f"same winner as the referee in igo-gtp's own count  {agreed}/{games}")
    print(f"illegal moves   {sum(1 for r in results if r['illegal'])}")
    losses = [margin_of(r["score"]) for r in results if r["winner"] != r["igo"]]
    counted = [m for m in losses if m is not None]
    if counted:
        print(f"losses by more than 100 points  {sum(1 for m in counted if m > 100)}/{len(losses)}"
              f"  (largest {max(counted):.1f})")


if __name__ == "__main__":
    main()
