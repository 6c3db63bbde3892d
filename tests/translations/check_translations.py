# SPDX-License-Identifier: MIT
"""Every word the game says is translated in every shipped language.

lupdate reads the sources into a copy of each translation, as
`cmake --build build --target update_translations` would: a word of the
sources that the translation lacks comes in unfinished. Each message must
then have a finished translation that keeps the source's place holders
(%1, %2, ...) and its number of lines. A failure names the file, the
context and the source text.

Usage: python3 check_translations.py LUPDATE SOURCES-LIST TS-FILE...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACE_HOLDER = re.compile(r"%[1-9]")


def faults(path):
    """The faults of one updated translation, one line each."""
    found = []
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = translation.text if translation is not None else None
            kind = translation.get("type") if translation is not None else "missing"
            where = "%s: %r (%s)" % (os.path.basename(path), source, name)
            if kind in ("vanished", "obsolete"):
                continue
            if kind is not None or not text:
                found.append("not translated: " + where)
            elif sorted(PLACE_HOLDER.findall(source)) != sorted(PLACE_HOLDER.findall(text)):
                found.append("place holders differ from the source: %s -> %r" % (where, text))
            elif source.count("\n") != text.count("\n"):
                found.append("lines differ from the source: %s -> %r" % (where, text))
    return found


def main():
    lupdate, sources, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    if not ts_files:
        print("FAILED: no translation given")
        return 1
    problems = []
    with tempfile.TemporaryDirectory(prefix="hopsel-ts-") as folder:
        for ts_file in ts_files:
            copy = os.path.join(folder, os.path.basename(ts_file))
            shutil.copyfile(ts_file, copy)
            done = subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "@" + sources,
                                   "-ts", copy], capture_output=True, text=True)
            if done.returncode != 0:
                problems.append("lupdate failed on %s: %s" % (ts_file, done.stderr.strip()))
                continue
            found = faults(copy)
            problems += found
            print("%s: %s" % (os.path.basename(ts_file), "complete" if not found else "%d faults" % len(found)))
    for problem in problems:
        print(problem)
    print("passed" if not problems else "FAILED: %d faults" % len(problems))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
