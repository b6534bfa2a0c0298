#!/usr/bin/env python3
"""Checks how the folders of src/ include each other.

Reads every `#include "folder/..."` line under src/ and fails when
  * two top-level folders include each other, directly or round a loop,
  * a folder includes one that is not below it in FLOORS,
  * the engine (src/platform/) includes any game folder.
Usage: check_layout.py [SRC_DIR]   (default: the src/ beside this tool's repo)
"""

import os
import sys
from collections import defaultdict

# Lowest first. A folder may include only folders listed before it.
FLOORS = [
    "platform", "vocab", "framework", "data", "common", "app", "city", "zarvok",
    "rival", "level", "arena", "menu", "scenes", "run",
]


def include_edges(src):
    """{from_folder: {to_folder: [file:line, ...]}} for includes between top-level folders."""
    folders = {d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d))}
    edges = defaultdict(lambda: defaultdict(list))
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src)
            here = rel.split(os.sep)[0] if os.sep in rel else "."
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    text = line.strip()
                    if not text.startswith("#include \""):
                        continue
                    target = text[len("#include \""):].split("/", 1)
                    if len(target) == 2 and target[0] in folders and target[0] != here:
                        edges[here][target[0]].append(f"{rel}:{number}")
    return folders, edges


def find_loop(edges):
    """One loop of folders as a list, or None."""
    state = {}
    stack = []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(edges.get(node, {})):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                loop = visit(nxt)
                if loop:
                    return loop
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(edges):
        if node not in state:
            loop = visit(node)
            if loop:
                return loop
    return None


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "src")
    folders, edges = include_edges(src)
    problems = []

    unknown = sorted(folders - set(FLOORS))
    if unknown:
        problems.append("folders missing from the floor list: " + ", ".join(unknown))

    loop = find_loop(edges)
    if loop:
        problems.append("include loop: " + " -> ".join(loop))

    rank = {name: i for i, name in enumerate(FLOORS)}
    for a in sorted(edges):
        for b, where in sorted(edges[a].items()):
            if a == ".":
                continue  # main.cpp sits above every folder
            if a in rank and b in rank and rank[b] > rank[a]:
                problems.append(f"{a} includes {b}, which is above it ({where[0]}"
                                + (f" and {len(where) - 1} more" if len(where) > 1 else "") + ")")

    for p in problems:
        print("layout: " + p)
    if problems:
        return 1
    print(f"layout: {len(folders)} folders of {os.path.normpath(src)} include only folders below them")
    return 0


if __name__ == "__main__":
    sys.exit(main())
