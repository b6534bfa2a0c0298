#!/usr/bin/env python3
"""The balance page from a small made-up career: its table, its checks of
the curve's targets, its arena list and its picture, an attempt given up
counted as an attempt and not a win; a report that is not a career's is refused.

    balance_test.py path/to/balance.py
"""

import json
import os
import subprocess
import sys
import tempfile


def entry(level, attempt, outcome, seconds, meat_before, meat_after, kind="campaign", **more):
    e = {"kind": kind, "level": level, "attempt": attempt, "day": attempt, "outcome": outcome, "seconds": seconds,
         "zarvok": 0, "powerStep": attempt - 1, "speedStep": 0, "power": 100.0 + 30 * (attempt - 1), "speed": 3.0,
         "zarvokLevel": 4, "meatBefore": meat_before, "meatAfter": meat_after}
    e.update(more)
    return e


CAREER = [
    entry(1, 1, "win", 40.0, 0, 500),
    entry(2, 1, "lose", 20.0, 0, 10),
    entry(2, 2, "abandoned", 25.0, 10, 10),
    entry(2, 3, "win", 100.0, 10, 700),
    entry(0, 1, "win", 180.0, 700, 900, kind="arena", map=1, rank=2),
    entry(3, 1, "lose", 30.0, 900, 905),
    entry(3, 2, "lose", 30.0, 905, 910),
    entry(3, 3, "lose", 30.0, 910, 915),
    entry(3, 4, "timeout", 12.0, 915, 915),
]


def main():
    tool = sys.argv[1]
    failures = []

    def check(ok, what):
        if not ok:
            failures.append(what)

    with tempfile.TemporaryDirectory() as work:
        report = os.path.join(work, "career.json")
        with open(report, "w") as f:
            json.dump({"mode": "career", "simSeconds": 600.0, "wallSeconds": 2.0, "career": CAREER,
                       "careerTotals": {"days": 4, "loginClaims": 3, "questClaims": 1, "upgradeSteps": 2,
                                        "unlocks": 0, "abandoned": 1, "stop": "time"}}, f)
        page, png = os.path.join(work, "balance.md"), os.path.join(work, "balance.png")
        subprocess.run([sys.executable, tool, report, "--out", page, "--png", png], check=True)
        text = open(page).read()
        check("| 1 | 1 | 0 | win | 40 | 40 | 0 | 0/0 | 4 | 500 | 100 |" in text, "level 1's row")
        check("| 2 | 3 | 1 | win | 100 | 145 | 0 | 2/0 | 4 | 700 | 160 |" in text,
              "level 2's row: three attempts, one given up")
        check("| 3 | 4 | 0 | timeout |" in text, "level 3's row: the attempt cut short")
        check("attempts given up (stalled, left through the pause screen): 1 at level 2\n" in text,
              "the given-up check")
        check("level attempts: 8 (given up: 1)," in text, "the attempts, given up included")
        check("levels with more than 3 attempts: 3\n" in text, "the attempts check")
        check("levels not won: 3\n" in text, "the not-won check")
        check("twice as long as the one before: 2 (100 s after 40 s)\n" in text, "the cliff check")
        check("| 1 | 1 | 1 | win | 2 | 180 | 0 | 900 |" in text, "the arena match's row")
        check("meat earned by levels and matches: 1415;" in text, "the meat earned")
        with open(png, "rb") as f:
            head = f.read(8)
        check(head == b"\x89PNG\r\n\x1a\n" and os.path.getsize(png) > 10000, "the picture is a PNG with something drawn")

        plain = os.path.join(work, "plain.json")
        with open(plain, "w") as f:
            json.dump({"mode": "campaign", "levels": []}, f)
        refused = subprocess.run([sys.executable, tool, plain, "--out", page, "--png", png], capture_output=True,
                                 text=True)
        check(refused.returncode != 0 and "not a career report" in refused.stderr, "a campaign report is refused")

        if failures:
            print(text)
    for f in failures:
        print("balance_test: FAILED: " + f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
