#!/usr/bin/env python3
"""Writes the balance page of a career from its report.

    tools/balance/balance.py REPORT.json [--out docs/balance.md] [--png docs/balance.png]

REPORT.json is what `zarvok --headless --autoplay --career --report FILE`
wrote. The page has a table per campaign level (attempts, seconds of the
winning attempt and of all attempts, the attempts given up, the zarvok and its steps, its level
reached, the meat balance when the level was left) and a picture drawn by
gnuplot with four panels along the campaign: attempts, seconds, meat, and
the zarvok's strength (its power at its steps).
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile

def power(entry):
    return entry.get("power", 0)


def per_level(career):
    """Campaign levels in the order first played: their attempts."""
    levels = {}
    for e in career:
        if e.get("kind") != "campaign":
            continue
        levels.setdefault(e["level"], []).append(e)
    return [(lv, levels[lv]) for lv in sorted(levels)]


def earned_by_level(career):
    """Meat paid by levels and matches up to and including each campaign level."""
    total, out = 0, {}
    for e in career:
        total += max(0, e["meatAfter"] - e["meatBefore"])
        if e.get("kind") == "campaign":
            out[e["level"]] = total
    return out


def checks(rows, career):
    """The curve's targets, level by level: what a designer looks at first."""
    out = []
    many = [str(lv) for lv, at in rows if len(at) > 3]
    given_up = [(lv, sum(1 for a in at if a["outcome"] == "abandoned")) for lv, at in rows]
    given_up = [(lv, n) for lv, n in given_up if n]
    lost = [str(lv) for lv, at in rows if at[-1]["outcome"] != "win"]
    cliffs = []
    for (pl, pa), (lv, at) in zip(rows, rows[1:]):
        before, now = pa[-1]["seconds"], at[-1]["seconds"]
        if at[-1]["outcome"] == "win" and pa[-1]["outcome"] == "win" and before > 0 and now > 2 * before:
            cliffs.append("%d (%.0f s after %.0f s)" % (lv, now, before))
    last = [e for e in career if e.get("kind") == "campaign" and e["zarvok"] >= 14]
    out.append("- levels with more than 3 attempts: %s" % (", ".join(many) or "none"))
    out.append("- levels not won: %s" % (", ".join(lost) or "none"))
    out.append("- attempts given up (stalled, left through the pause screen): %s" % (
        ", ".join("%d at level %d" % (n, lv) for lv, n in given_up) or "none"))
    out.append("- levels more than twice as long as the one before: %s" % (", ".join(cliffs) or "none"))
    out.append("- first level played with one of the last two zarvoks (14, 15): %s" % (
        "%d (zarvok %d)" % (last[0]["level"], last[0]["zarvok"]) if last else "none"))
    return "\n".join(out)


def table(rows):
    out = ["| level | attempts | given up | outcome | seconds (last) | seconds (all) | zarvok | power/speed steps | "
           "zarvok level | meat after | strength |",
           "|---:|---:|---:|---|---:|---:|---:|---|---:|---:|---:|"]
    for lv, attempts in rows:
        last = attempts[-1]
        total = sum(a["seconds"] for a in attempts)
        given_up = sum(1 for a in attempts if a["outcome"] == "abandoned")
        out.append("| %d | %d | %d | %s | %.0f | %.0f | %d | %d/%d | %d | %d | %d |" % (
            lv, len(attempts), given_up, last["outcome"], last["seconds"], total, last["zarvok"], last["powerStep"],
            last["speedStep"], last["zarvokLevel"], last["meatAfter"], power(last)))
    return "\n".join(out)


def arena_table(career):
    matches = [e for e in career if e.get("kind") == "arena"]
    if not matches:
        return "No arena match was played."
    out = ["| match | day | map | outcome | rank | seconds | zarvok | meat after |", "|---:|---:|---:|---|---:|---:|---:|---:|"]
    for i, m in enumerate(matches, 1):
        out.append("| %d | %d | %d | %s | %d | %.0f | %d | %d |" % (
            i, m["day"], m.get("map", 0), m["outcome"], m.get("rank", 0), m["seconds"], m["zarvok"], m["meatAfter"]))
    return "\n".join(out)


def plot(rows, career, png):
    worst = max([len(at) for _, at in rows] + [3])
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "levels.dat")
        earned = earned_by_level(career)
        with open(data, "w") as f:
            for lv, attempts in rows:
                last = attempts[-1]
                f.write("%d %d %.1f %.1f %d %d %d %d\n" % (lv, len(attempts), last["seconds"],
                                                           sum(a["seconds"] for a in attempts), last["meatAfter"],
                                                           power(last), earned.get(lv, 0),
                                                           1 if last["outcome"] == "win" else 0))
        script = os.path.join(work, "plot.gp")
        with open(script, "w") as f:
            f.write("""set terminal pngcairo size 1200,1000 font "sans,10"
set output '%s'
set multiplot layout 4,1 title "Career along the campaign (attempts: blue when the level was won, red when not)"
set grid
set xrange [0.5:60.5]
set xtics 5
set lmargin 12
set style fill solid 0.6
set boxwidth 0.7
set key top left
set ylabel "attempts"
set yrange [0:%d.5]
set ytics 1
plot '%s' using 1:2:($8 > 0 ? 0x3060c0 : 0xc04030) with boxes lc rgb variable notitle
set ytics autofreq
set ylabel "seconds"
set yrange [0:*]
plot '%s' using 1:3 with linespoints lc rgb "#3060c0" pt 7 ps 0.6 title "last attempt (the winning one)", \\
     '' using 1:4 with lines lc rgb "#90a0d0" dt 2 title "all attempts"
set ylabel "meat"
plot '%s' using 1:5 with linespoints lc rgb "#d08020" pt 7 ps 0.6 title "balance when the level was left", \\
     '' using 1:7 with lines lc rgb "#806040" dt 2 title "earned so far (levels and matches)"
set ylabel "power"
set xlabel "campaign level"
plot '%s' using 1:6 with steps lc rgb "#209050" lw 2 title "zarvok played (power at its steps)"
unset multiplot
""" % (png, worst, data, data, data, data))
        subprocess.run(["gnuplot", script], check=True)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("report")
    ap.add_argument("--out", default="docs/balance.md")
    ap.add_argument("--png", default="docs/balance.png")
    ap.add_argument("--command", default="", help="the command that made the report, quoted on the page")
    a = ap.parse_args()
    with open(a.report) as f:
        report = json.load(f)
    career = report.get("career")
    if career is None:
        sys.exit("balance: %s is not a career report (no 'career' list)" % a.report)
    rows = per_level(career)
    totals = report.get("careerTotals", {})
    plot(rows, career, a.png)
    won = [lv for lv, at in rows if at[-1]["outcome"] == "win"]
    worst = max((len(at) for _, at in rows), default=0)
    meat = [e["meatAfter"] for e in career]
    lines = [
        "# Balance of a career",
        "",
        "Written by `tools/balance/balance.py` from the report of a whole career played by the built-in player "
        "from a fresh data directory" + (" (`%s`)." % a.command if a.command else "."),
        "Each campaign level is played until won; the meat goes to the lab by the career's plain policy "
        "(a stronger zarvok when one can be had, else the equipped zarvok's weaker stat). An attempt that "
        "cannot end (past the career's time limit, or a hunt with too few rivals left) is given up through "
        "the pause screen and counts as an attempt.",
        "",
        "- levels won: %d of %d played; the most attempts at one level: %d" % (len(won), len(rows), worst),
        "- level attempts: %d (given up: %s), arena matches: %d, calendar days: %s" % (
            sum(len(at) for _, at in rows), totals.get("abandoned", "?"), sum(1 for e in career if e.get("kind") == "arena"),
            totals.get("days", "?")),
        "- login claims: %s, quest claims: %s, upgrade steps bought: %s, zarvoks unlocked in the lab: %s" % (
            totals.get("loginClaims", "?"), totals.get("questClaims", "?"), totals.get("upgradeSteps", "?"),
            totals.get("unlocks", "?")),
        "- meat earned by levels and matches: %d; " % sum(max(0, e["meatAfter"] - e["meatBefore"]) for e in career) +
        "meat at the end: %d (highest balance %d); sim time %.0f s, wall time %.1f s; stopped: %s" % (
            meat[-1] if meat else 0, max(meat, default=0), report.get("simSeconds", 0), report.get("wallSeconds", 0),
            totals.get("stop", "?")),
        "",
        checks(rows, career),
        "",
        "![Attempts, seconds, meat and strength per level](%s)" % os.path.basename(a.png),
        "",
        "## Per level",
        "",
        "Seconds are simulated seconds from the level's start (its mission screen) to its result screen. "
        "Strength is the equipped zarvok's power at its steps.",
        "",
        table(rows),
        "",
        "## Arena matches",
        "",
        arena_table(career),
        "",
    ]
    with open(a.out, "w") as f:
        f.write("\n".join(lines))
    print("balance: wrote %s and %s" % (a.out, a.png))


if __name__ == "__main__":
    main()
