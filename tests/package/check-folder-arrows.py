# SPDX-License-Identifier: MIT
"""The folders of src/ include one another only along the arrows of
HACKING.md's module map, and the map lists each folder above every folder
it points to, so the arrows run one way and there is no circle. A new
include that goes against an arrow (a window that includes the screen
reader's view, say) fails here, named by file and line, before the map
stops telling the truth.

Usage: python3 check-folder-arrows.py SOURCE-DIR
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def module_map(hacking):
    """The folders in the map's order, each with the folders it points to."""
    block = hacking.split("## Module map", 1)[1].split("```", 2)[1]
    # Notes in brackets ("(Qt alone)", "(BellRinger.h alone: ...)") name no
    # folder.
    block = re.sub(r"\([^)]*\)", "", block)
    arrows = {}
    folder = None
    for line in block.splitlines():
        if not line.strip():
            continue
        if line[0].isspace():
            targets = line
        else:
            name, _, targets = line.partition("─►")
            folder = name.strip().rstrip("/")
            arrows[folder] = []
        arrows[folder] += [t.strip().rstrip("/") for t in targets.split(",") if t.strip()]
    return arrows


def folder_of(path, folders):
    """The deepest folder of the map that holds `path`, or None."""
    holders = [f for f in folders if path == f or path.startswith(f + "/")]
    return max(holders, key=len, default=None)


def map_faults(arrows):
    order = list(arrows)
    for folder, targets in arrows.items():
        for target in targets:
            if target not in arrows:
                yield f"HACKING.md: {folder} points to {target}, which the module map does not list"
            elif order.index(target) <= order.index(folder):
                yield f"HACKING.md: {folder} points to {target}, which the module map lists above it"


def include_faults(source_dir, arrows):
    src = source_dir / "src"
    for source in sorted(src.rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        path = source.relative_to(src).as_posix()
        folder = folder_of(path, arrows)
        if folder is None:
            yield f"src/{path}: in no folder of the module map"
            continue
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            # A header named from no folder of src/ (AssetPaths.h) is none
            # of the map's business.
            target = folder_of(match.group(1), arrows) if match else None
            if target is not None and target != folder and target not in arrows[folder]:
                yield (f"src/{path}:{number}: {folder} includes {match.group(1)}, "
                       f"but the module map has no arrow {folder} ─► {target}")


def main():
    source_dir = pathlib.Path(sys.argv[1])
    arrows = module_map((source_dir / "HACKING.md").read_text(encoding="utf-8"))
    faults = list(map_faults(arrows)) + list(include_faults(source_dir, arrows))
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    print(f"the {len(arrows)} folders of src/ include one another along the module map's arrows, one way")
    return 0


if __name__ == "__main__":
    sys.exit(main())
