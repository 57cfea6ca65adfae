#!/usr/bin/env python3
"""Fails on an include that runs upward in the stack of source folders.

The stack and its display-free part are read from src/CMakeLists.txt
(ZANDREL_STACK, ZANDREL_QT_FREE), the same lists the build links by. A file in
src/ may include headers of its own folder and of the folders below it; a file
in a display-free folder includes no Qt header. Every finding is printed as
path:line: reason, and the exit status is 1 when there is any.
Usage: check-layers.py [SOURCE_ROOT]   (default: the repository's src/)
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]')
QT_HEADER = re.compile(r"^(Q[A-Za-z]|Qt[A-Za-z]*/)")


def cmake_list(cmake_text, name):
    match = re.search(r"set\(\s*" + name + r"\s+([^)]*)\)", cmake_text)
    if not match:
        sys.exit(f"check-layers: no set({name} ...) in src/CMakeLists.txt")
    return match.group(1).split()


def folder_of(relative, stack):
    """The deepest stack folder that holds this path, or None."""
    best = None
    for folder in stack:
        if relative == folder or relative.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def main():
    repo = pathlib.Path(__file__).resolve().parent.parent
    src = pathlib.Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else repo / "src"
    cmake_text = (src / "CMakeLists.txt").read_text()
    stack = cmake_list(cmake_text, "ZANDREL_STACK")
    qt_free = set(cmake_list(cmake_text, "ZANDREL_QT_FREE"))
    rank = {folder: i for i, folder in enumerate(stack)}

    findings = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src).as_posix()
        own = folder_of(relative.rsplit("/", 1)[0], stack)
        if own is None:
            findings.append(f"{relative}:1: folder is not in ZANDREL_STACK")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, header = match.groups()
            where = f"{relative}:{number}"
            if quote == "<":
                if own in qt_free and QT_HEADER.match(header):
                    findings.append(f"{where}: Qt header <{header}> in display-free folder {own}/")
                continue
            target = folder_of(header.rsplit("/", 1)[0], stack) if "/" in header else None
            if target is None:
                findings.append(f'{where}: "{header}" is not in a folder of the stack')
            elif rank[target] > rank[own]:
                findings.append(f'{where}: "{header}" runs upward ({own}/ is below {target}/)')

    for finding in findings:
        print(finding)
    if findings:
        print(f"check-layers: {len(findings)} include(s) break the stack", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
