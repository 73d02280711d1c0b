#!/usr/bin/env python3
"""Lists the include edges between the folders of src/ and checks them against the layers.

    tools/include_layers.py [SRC_DIR LAYER...]

The layers are given from the bottom up (the build passes its subsystem list). A folder may
include its own headers and those of the layers below it. The script prints every edge
with the number of includes behind it and fails (exit 1) when an edge points up a layer,
when two folders include each other, or when a folder is not a layer.
"""
import os
import re
import sys

DEFAULT_LAYERS = ["base", "win", "resources", "hook", "settings", "model", "cache", "launch", "ui", "popup", "sync", "schedule", "dialogs", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SOURCE_SUFFIXES = (".h", ".hpp", ".c", ".cpp", ".rc")


def folder_of(src, path):
    rel = os.path.relpath(path, src)
    return rel.split(os.sep)[0] if os.sep in rel else None


def edges_of(src):
    edges = {}
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(root, name)
            here = folder_of(src, path)
            if here is None:
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for target in INCLUDE.findall(text):
                # Includes are written from src/ ("ui/grid.h") or relative to the file.
                beside = os.path.normpath(os.path.join(root, target))
                if os.path.exists(beside) and beside.startswith(src + os.sep):
                    there = folder_of(src, beside)
                elif os.path.exists(os.path.join(src, target)) and "/" in target:
                    there = target.split("/")[0]
                else:
                    continue
                if there and there != here:
                    edges.setdefault((here, there), []).append(os.path.relpath(path, src))
    return edges


def main(argv):
    src = os.path.abspath(argv[1]) if len(argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    src = os.path.abspath(src)
    layers = argv[2:] or DEFAULT_LAYERS
    rank = {name: i for i, name in enumerate(layers)}
    faults = []
    for name in sorted(os.listdir(src)):
        if os.path.isdir(os.path.join(src, name)) and name not in rank:
            faults.append(f"src/{name} is not one of the layers ({' '.join(layers)})")
    edges = edges_of(src)
    for (here, there), files in sorted(edges.items(), key=lambda e: (rank.get(e[0][0], 99), e[0][1])):
        verdict = "ok"
        if (there, here) in edges:
            verdict = "MUTUAL"
            pair = sorted((here, there), key=lambda n: rank.get(n, 99))
            faults.append(f"{pair[0]} and {pair[1]} include each other")
        elif rank.get(there, 99) > rank.get(here, 99):
            verdict = "UPWARD"
            faults.append(f"{here} -> {there} points up a layer: {', '.join(sorted(set(files)))}")
        print(f"{here:>10} -> {there:<10} {len(files):4} includes  {verdict}")
    for fault in dict.fromkeys(faults):
        print("fault:", fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
