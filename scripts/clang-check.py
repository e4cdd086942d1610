#!/usr/bin/env python3
"""Compiles every source of a configured build folder for errors and warnings only (no code,
no linking): a second compiler's view at a fraction of a build's cost.
usage: clang-check.py BUILD_DIR JOBS"""
import json
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def syntax_only(entry):
    args = shlex.split(entry["command"])
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
        elif a == "-o":
            skip = True
        else:
            out.append(a)
    return out + ["-fsyntax-only"]


def main():
    build, jobs = sys.argv[1], int(sys.argv[2])
    with open(f"{build}/compile_commands.json") as f:
        entries = [e for e in json.load(f) if e["file"].endswith(".cpp")]

    def run(e):
        r = subprocess.run(syntax_only(e), cwd=e["directory"], capture_output=True, text=True)
        return e["file"], r.returncode, r.stdout + r.stderr

    failed = 0
    with ThreadPoolExecutor(max_workers=jobs) as pool:
        for file, rc, text in pool.map(run, entries):
            if text:
                print(text, end="")
            if rc != 0:
                failed += 1
                print(f"FAILED: {file}")
    print(f"{len(entries)} sources compiled, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
