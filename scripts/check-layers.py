#!/usr/bin/env python3
"""Fails on an include that runs upward in the stack of source folders.

The stack, its display-free part and what the companions stand on are read
from src/CMakeLists.txt (ZANDREL_STACK, ZANDREL_QT_FREE,
ZANDREL_COMPANION_BASE, ZANDREL_IMPLEMENTATIONS), the lists the build links by.

- A file in src/ may include headers of its own folder and of the folders
  below it, in either include form ("profile/Text.h" or <profile/Text.h>).
  An angle-bracket include names Zandrel's header only when src/ holds it
  (<linux/uinput.h> is the kernel's).
- The tree is a picture of the stack: a stack folder inside another one is
  below it in the stack, so no file sits inside a folder lower than its own.
- A file in a display-free folder includes no display header (Qt, X11, xcb,
  Wayland, GL, SDL, GTK).
- The tests, fuzzers and benchmarks are held to the level they link: unit
  tests, platform doubles, fuzzers and benchmarks to the display-free part,
  widget tests and the stand-ins to the whole stack. The small programs the
  benchmarks compare Zandrel with include nothing of Zandrel's.
- The companions stand on the stack up to their shared base
  (ZANDREL_COMPANION_BASE) and include nothing of Zandrel's floors above it;
  their programs may also include the Linux implementations
  (ZANDREL_IMPLEMENTATIONS), which they choose as app/ does.
- The companions' runtime is a stack of its own, read from
  companions/CMakeLists.txt (ZANDREL_COMPANION_STACK, bottom first, and the
  programs on it, ZANDREL_COMPANION_PROGRAMS): each stage includes only
  itself and the stages below it and neither program, as do the runtime's
  tests and benchmark; a program includes no other program. Nothing
  outside companions/ includes a companion header.

Every finding is printed as path:line: reason, and the exit status is 1 when
there is any.
Usage: check-layers.py [REPOSITORY]   (default: this repository)
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*(["<])([^">]+)[">]')
DISPLAY_HEADER = re.compile(
    r"^(Q[A-Za-z]|Qt[A-Za-z]*/|X11/|xcb/|xkbcommon/|wayland-|GL/|GLES|EGL/|SDL|gtk/|gdk/)")
SOURCE_ENDINGS = {".h", ".hh", ".hpp", ".hxx", ".inc", ".inl", ".ipp", ".tpp",
                  ".c", ".cc", ".cpp", ".cxx"}
# The companions' own folders that are neither a stage nor a program.
COMPANION_CHECKS = ("tests", "bench")


def companion_part(header, parts_known):
    """The companion folder a header names ("mapping/PadMapping.h" or
    "companions/mapping/PadMapping.h"), or None."""
    parts = header.split("/")
    if parts[0] == "companions":
        parts = parts[1:]
    return parts[0] if len(parts) > 1 and parts[0] in parts_known else None


def cmake_list(cmake_text, name, where="src/CMakeLists.txt"):
    match = re.search(r"set\(\s*" + name + r"\s+([^)]*)\)", cmake_text)
    if not match:
        sys.exit(f"check-layers: no set({name} ...) in {where}")
    return match.group(1).split()


def folder_of(relative, stack):
    """The deepest stack folder that holds this path, or None."""
    best = None
    for folder in stack:
        if relative == folder or relative.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


class Level:
    """What the files of one part of the repository may include."""

    def __init__(self, rank, display_free, local=(), companion=None, stage=-1, also=()):
        self.rank = rank  # the highest stack folder reachable; -1 for none
        self.display_free = display_free
        self.local = local  # folders of the tests' own headers
        self.companion = companion  # the companion folder a file belongs to
        self.stage = stage  # the highest companion stage it may include
        self.also = also  # stack folders above the rank it may include too


def sources(root):
    if not root.is_dir():
        return []
    return [p for p in sorted(root.rglob("*")) if p.is_file() and p.suffix in SOURCE_ENDINGS]


def main():
    repo = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else __file__).resolve()
    if len(sys.argv) <= 1:
        repo = repo.parent.parent
    src = repo / "src"
    cmake_text = (src / "CMakeLists.txt").read_text()
    stack = cmake_list(cmake_text, "ZANDREL_STACK")
    qt_free = cmake_list(cmake_text, "ZANDREL_QT_FREE")
    companion_base = cmake_list(cmake_text, "ZANDREL_COMPANION_BASE")[0]
    implementations = cmake_list(cmake_text, "ZANDREL_IMPLEMENTATIONS")[0]
    rank = {folder: i for i, folder in enumerate(stack)}
    companions = repo / "companions"
    companion_cmake = companions / "CMakeLists.txt"
    companion_text = companion_cmake.read_text() if companion_cmake.exists() else ""
    stages, programs = [], []
    if companion_text:
        where = "companions/CMakeLists.txt"
        stages = cmake_list(companion_text, "ZANDREL_COMPANION_STACK", where)
        programs = cmake_list(companion_text, "ZANDREL_COMPANION_PROGRAMS", where)
    stage_rank = {stage: i for i, stage in enumerate(stages)}
    parts_known = stages + programs
    top_free = max(rank[f] for f in qt_free)
    top = len(stack) - 1

    # Each file with its level, and where findings name it from.
    files, findings = [], []
    for folder in stack:
        outer = folder_of(folder.rsplit("/", 1)[0], stack) if "/" in folder else None
        if outer is not None and rank[outer] < rank[folder]:
            findings.append(f"src/{folder}:1: sits inside {outer}/, which is lower in the stack")
    for path in sources(src):
        relative = path.relative_to(src).as_posix()
        own = folder_of(relative.rsplit("/", 1)[0], stack)
        if own is None:
            findings.append(f"src/{relative}:1: folder is not in ZANDREL_STACK")
            continue
        files.append((path, Level(rank[own], own in qt_free)))
    free = Level(top_free, True, local=("doubles",))
    for part in ("tests/unit", "tests/doubles", "fuzz"):
        files += [(p, free) for p in sources(repo / part)]
    files += [(p, Level(top, False, local=("doubles", "widget")))
              for p in sources(repo / "tests/widget")]
    files += [(p, free) for p in sorted((repo / "bench").glob("*")) if p.suffix in SOURCE_ENDINGS]
    files += [(p, Level(top, False)) for p in sources(repo / "tests/standins")]
    for part in sorted(d for d in (repo / "bench").glob("*") if d.is_dir()):
        files += [(p, Level(-1, False)) for p in sources(part)]
    if companions.is_dir():
        for path in sources(companions):
            if path.relative_to(companions).parts[0] not in parts_known + list(COMPANION_CHECKS):
                where = path.relative_to(repo).as_posix()
                findings.append(f"{where}:1: folder is not in ZANDREL_COMPANION_STACK")
    base = rank[companion_base]
    top_stage = len(stages) - 1
    for part in stages:
        files += [(p, Level(base, False, companion=part, stage=stage_rank[part]))
                  for p in sources(companions / part)]
    for part in COMPANION_CHECKS:
        files += [(p, Level(base, False, companion=part, stage=top_stage))
                  for p in sources(companions / part)]
    for part in programs:
        files += [(p, Level(base, False, companion=part, stage=top_stage, also=(implementations,)))
                  for p in sources(companions / part)]

    for path, level in files:
        where_file = path.relative_to(repo).as_posix()
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, header = match.groups()
            where = f"{where_file}:{number}"
            directory = header.rsplit("/", 1)[0] if "/" in header else ""
            target = folder_of(directory, stack) if directory else None
            if quote == "<" and not (src / header).exists():
                target = None  # a system header, such as <linux/uinput.h>
            first = header.split("/", 1)[0]
            if target is not None:
                if level.rank < 0:
                    findings.append(f'{where}: "{header}": this program includes nothing of Zandrel')
                elif rank[target] > level.rank and target not in level.also:
                    findings.append(f'{where}: "{header}" runs upward (beyond {stack[level.rank]}/)')
            elif (companion_part(header, parts_known) is not None
                  and not (path.parent / header).exists()):
                # Only the companions reach their headers; a stage reaches the
                # stages below it, a program the whole runtime and itself.
                part = companion_part(header, parts_known)
                if level.companion is None:
                    findings.append(f'{where}: "{header}": only the companions include their headers')
                elif part in programs and part != level.companion:
                    findings.append(f'{where}: "{header}": includes another companion program')
                elif part in stage_rank and stage_rank[part] > level.stage:
                    findings.append(f'{where}: "{header}" runs upward in the companions'
                                    f" (beyond {stages[level.stage]}/)")
            elif level.display_free and DISPLAY_HEADER.match(header):
                findings.append(f"{where}: display header <{header}> in a display-free file")
            elif quote == '"':
                # Headers beside the file, and the tests' own doubles.
                if not (path.parent / header).exists() and first not in level.local:
                    findings.append(f'{where}: "{header}" is not in a folder of the stack')

    for finding in findings:
        print(finding)
    if findings:
        print(f"check-layers: {len(findings)} include(s) break the stack", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
