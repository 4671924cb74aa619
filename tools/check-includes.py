#!/usr/bin/env python3
"""Checks that the #include "…" lines of src/ run only downward through the floors.

The floors, bottom to top:
  ground    calculation, sections, stability,  plain C++ or Qt Core: no Qt Widgets, no higher
            resistance, framefile               folder
  platform  platform                            the Qt stand-ins every window uses
  windows   main, about, koef, check, command,  one window or command each
            frame_command, framewindow
  app       app, frame_app                      the entry points and the creation of the windows

A folder may include its own headers and those of any lower floor. It fails when a lower floor
includes a higher one, when a window folder includes a sibling, when a ground folder includes
Qt Widgets, when a folder is not on the map, or when includes between folders form a cycle.
A window folder may include a sibling only where WINDOW_MAY_INCLUDE says so.

Usage: check-includes.py [SRC_DIR]   (default: the src/ beside this script's folder)
"""

import pathlib
import re
import sys

FLOORS = {
    "calculation": 0,
    "sections": 0,
    "stability": 0,
    "resistance": 0,
    "framefile": 0,
    "platform": 1,
    "main": 2,
    "about": 2,
    "koef": 2,
    "check": 2,
    "command": 2,
    "frame_command": 2,
    "framewindow": 2,
    "app": 3,
    "frame_app": 3,
}
GROUND = 0
WINDOWS = 2

# Order among the ground folders: the stability check stands on the calculation; the sections and
# the resistance stand on nothing of ours. A ground folder may include only those listed for it.
GROUND_MAY_INCLUDE = {
    "calculation": set(),
    "sections": set(),
    "stability": {"calculation"},
    "resistance": set(),
    "framefile": {"stability"},
}

# tarvel-frame stands on tarvel-mu's library: the catalogue look-up and the writing of numbers.
WINDOW_MAY_INCLUDE = {
    "frame_command": {"command"},
}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
WIDGET_HEADERS = re.compile(r"^(QtWidgets/|Q(Widget|Dialog|Application|Label|LineEdit|PushButton"
                            r"|CheckBox|RadioButton|AbstractButton|MessageBox|Layout|Style)\b)")


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1), match.group(2)


def check(src):
    problems = []
    edges = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        where = path.relative_to(src.parent)
        if folder not in FLOORS:
            problems.append(f"{where}: folder {folder}/ is on no floor")
            continue
        for number, quote, header in includes(path):
            if quote == "<":
                if FLOORS[folder] == GROUND and WIDGET_HEADERS.match(header):
                    problems.append(f"{where}:{number}: ground folder includes Qt Widgets <{header}>")
                continue
            target = header.split("/")[0] if "/" in header else folder
            if target not in FLOORS or target == folder:
                continue  # a header of its own folder, or one generated beside it
            edges.setdefault(folder, set()).add(target)
            here, there = FLOORS[folder], FLOORS[target]
            if there > here:
                problems.append(f"{where}:{number}: {folder} (floor {here}) includes the higher "
                                f"{target} (floor {there}): \"{header}\"")
            elif there == here == WINDOWS and target not in WINDOW_MAY_INCLUDE.get(folder, ()):
                problems.append(f"{where}:{number}: window folder {folder} includes its sibling "
                                f"{target}: \"{header}\"")
            elif there == here == GROUND and target not in GROUND_MAY_INCLUDE[folder]:
                problems.append(f"{where}:{number}: ground folder {folder} includes {target}, "
                                f"which it may not: \"{header}\"")
    problems.extend(cycles(edges))
    return problems


def cycles(edges):
    """One line per cycle found by a depth-first walk over the folders' include edges."""
    found = []
    state = {}

    def walk(folder, trail):
        state[folder] = "open"
        for target in sorted(edges.get(folder, ())):
            if state.get(target) == "open":
                loop = trail[trail.index(target):] + [target]
                found.append("includes form a cycle: " + " -> ".join(loop))
            elif target not in state:
                walk(target, trail + [target])
        state[folder] = "done"

    for folder in sorted(edges):
        if folder not in state:
            walk(folder, [folder])
    return found


def main():
    here = pathlib.Path(__file__).resolve().parent
    src = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else here.parent / "src"
    if not src.is_dir():
        sys.exit(f"no folder {src}")
    problems = check(src)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) against the floors")
        return 1
    print(f"includes of {src} run downward")
    return 0


if __name__ == "__main__":
    sys.exit(main())
