#!/usr/bin/env python3
"""Sums up career reports for the difficulty curve, one row per report:
levels won, the most attempts any level took (attempts given up through the
pause screen count as attempts, never as wins), the attempts given up and at
which levels, the seconds of the first and
last levels, the longest step up in time from one level to the next, and the
first level after which the meat balance could pay for the last zarvok (and
where the lab bought it).

  tools/careertable.py REPORT.json [REPORT.json ...]   (markdown to stdout)
"""
import json
import sys

LAST_ZARVOK = 15
LAST_PRICE = 110000


def summary(path):
    with open(path) as f:
        report = json.load(f)
    career = [e for e in report.get("career", []) if e.get("kind") == "campaign"]
    won = {}
    attempts = {}
    given_up = {}
    for e in career:
        attempts[e["level"]] = max(attempts.get(e["level"], 0), e["attempt"])
        if e["outcome"] == "abandoned":
            given_up[e["level"]] = given_up.get(e["level"], 0) + 1
        if e["outcome"] == "win":
            won[e["level"]] = e["seconds"]
    affordable = next((e["level"] for e in career if e["meatAfter"] >= LAST_PRICE), None)
    bought = next((e["level"] for e in career if e["zarvok"] == LAST_ZARVOK), None)
    levels = sorted(won)
    jumps = [(won[b] / won[a], b) for a, b in zip(levels, levels[1:]) if b == a + 1 and won[a] > 0]
    worst = max(jumps) if jumps else (0, None)
    first = [round(won[l]) for l in levels[:3]]
    last = [round(won[l]) for l in levels[-3:]]
    return {
        "seed": report.get("seed", path),
        "won": len(won),
        "maxAttempts": max(attempts.values()) if attempts else 0,
        "worstLevel": max(attempts, key=attempts.get) if attempts else None,
        "givenUp": given_up,
        "first": first,
        "last": last,
        "jump": worst,
        "affordable": affordable,
        "bought": bought,
        "sim": report.get("simSeconds"),
        "wall": report.get("wallSeconds"),
    }


def main(paths):
    print("| report | levels won | most attempts (level) | given up (level: count) | first 3 levels s | last 3 levels s | "
          "largest step up (x, at level) | last zarvok affordable after level | played from level | sim s | wall s |")
    print("|---|---:|---|---|---|---|---|---:|---:|---:|---:|")
    for p in paths:
        s = summary(p)
        given_up = ", ".join(f"{lv}: {n}" for lv, n in sorted(s["givenUp"].items())) or "none"
        print(f"| {p} | {s['won']} | {s['maxAttempts']} ({s['worstLevel']}) | {given_up} | {s['first']} | {s['last']} | "
              f"{s['jump'][0]:.2f} at {s['jump'][1]} | {s['affordable']} | {s['bought']} | "
              f"{s['sim']:.0f} | {s['wall']:.0f} |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
