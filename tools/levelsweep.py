#!/usr/bin/env python3
"""Plays campaign levels one by one with the built-in bot and prints, per
level, the outcome and simulated seconds of each seed.

The zarvok each level is played with comes from a strength profile: a file
of lines "FIRST_LEVEL ZARVOK POWER SPEED" (the first line whose level is at
or below the level played applies from there on, like a player's lab
progress); without one, zarvok 0 with no upgrades.

  tools/levelsweep.py [--build build/release] [--content DIR] [--profile FILE]
                      [--seeds 1,2,3] [--jobs 6] [--max-seconds 400] LEVELS
LEVELS: "1-60" or "3,7,12-15".  --content plays another copy of content/
(ZARVOK_CONTENT), to try a table before it replaces the shipped one.
--json FILE also writes every run's outcome, seconds and counts.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor


def parse_levels(text):
    out = []
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            out.extend(range(int(a), int(b) + 1))
        elif part:
            out.append(int(part))
    return out


def read_profile(path):
    rows = []
    if path:
        with open(path) as f:
            for line in f:
                line = line.split("#")[0].split()
                if line:
                    rows.append(tuple(int(x) for x in line[:4]))
    rows.sort()
    return rows


def strength_at(profile, level):
    pick = (1, 0, 0, 0)
    for row in profile:
        if row[0] <= level:
            pick = row
    return pick[1], pick[2], pick[3]


def play(args, level, seed, strength):
    zarvok, power, speed = strength
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    if args.content:
        env["ZARVOK_CONTENT"] = os.path.abspath(args.content)
    with tempfile.TemporaryDirectory() as data:
        cmd = [os.path.join(args.build, "zarvok"), "--headless", "--autoplay", "--level", str(level),
               "--seed", str(seed), "--max-seconds", str(args.max_seconds), "--data-dir", data,
               "--zarvok", str(zarvok), "--report", "-"]
        steps = [f"{name}={n}" for name, n in (("POWER", power), ("SPEED", speed)) if n]
        if steps:
            cmd += ["--upgrades", ",".join(steps)]
        run = subprocess.run(cmd, env=env, capture_output=True, text=True)
    try:
        report = json.loads(run.stdout[run.stdout.index("{"):])
    except ValueError:
        return {"level": level, "seed": seed, "outcome": "error", "seconds": 0, "error": run.stderr[-300:]}
    last = report["levels"][-1] if report.get("levels") else {}
    return {"level": level, "seed": seed, "outcome": report["outcome"], "seconds": report["simSeconds"],
            "zarvok": zarvok, "power": power, "speed": speed, "counts": last}


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("levels")
    ap.add_argument("--build", default="build/release")
    ap.add_argument("--content")
    ap.add_argument("--profile")
    ap.add_argument("--seeds", default="1,2,3")
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--max-seconds", type=float, default=400)
    ap.add_argument("--json")
    args = ap.parse_args()
    profile = read_profile(args.profile)
    seeds = [int(s) for s in args.seeds.split(",")]
    levels = parse_levels(args.levels)
    tasks = [(lv, s) for lv in levels for s in seeds]
    with ThreadPoolExecutor(max_workers=max(1, min(args.jobs, 6))) as pool:
        results = list(pool.map(lambda t: play(args, t[0], t[1], strength_at(profile, t[0])), tasks))
    by_level = {}
    for r in results:
        by_level.setdefault(r["level"], []).append(r)
    print("level  zarvok P/S  " + "  ".join(f"seed {s:<6}" for s in seeds) + "  wins  mean s")
    for lv in levels:
        rs = by_level[lv]
        z, p, s = strength_at(profile, lv)
        cells = "  ".join(f"{r['outcome'][0]} {r['seconds']:6.1f}  " for r in rs)
        wins = sum(r["outcome"] == "win" for r in rs)
        won = [r["seconds"] for r in rs if r["outcome"] == "win"]
        mean = sum(won) / len(won) if won else 0.0
        print(f"{lv:5d}  {z:6d} {p}/{s}  {cells}  {wins}/{len(rs)}  {mean:6.1f}")
    if args.json:
        with open(args.json, "w") as f:
            json.dump(results, f, indent=1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
