#!/usr/bin/python3
"""Writes the words of the scene data as a gettext template.

    scene-texts.py ROOT OUT.pot

Every "text" field of a "Text" component in ROOT/assets/scenes/*.json and
ROOT/assets/templates/*.json is English a player reads (the engine's Text shows it in the
player's language); texts without a letter ("0 / 27", "5") are numbers and stay as they are.
"""
import glob
import json
import os
import sys


def texts(node, found):
    if isinstance(node, dict):
        if node.get("type") == "Text" and isinstance(node.get("text"), str):
            found.append(node["text"])
        for v in node.values():
            texts(v, found)
    elif isinstance(node, list):
        for v in node:
            texts(v, found)


def quoted(s):
    s = s.replace("\\", "\\\\").replace('"', '\\"')
    if "\n" not in s:
        return '"' + s + '"'
    parts = s.split("\n")
    return '""\n' + "\n".join('"' + p + ('\\n' if i + 1 < len(parts) else '') + '"' for i, p in enumerate(parts) if p or i + 1 < len(parts))


def main():
    root, out = sys.argv[1:3]
    where = {}  # text -> the files it is in, in first-seen order
    for pattern in ("assets/scenes/*.json", "assets/templates/*.json"):
        for path in sorted(glob.glob(os.path.join(root, pattern))):
            found = []
            with open(path, encoding="utf-8") as f:
                texts(json.load(f), found)
            for t in found:
                if any(c.isalpha() for c in t):
                    where.setdefault(t, [])
                    rel = os.path.relpath(path, root)
                    if rel not in where[t]:
                        where[t].append(rel)
    with open(out, "w", encoding="utf-8") as f:
        f.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n\n')
        for text, files in where.items():
            f.write("#: " + " ".join(files) + "\n")
            f.write("msgid " + quoted(text) + "\nmsgstr \"\"\n\n")


if __name__ == "__main__":
    main()
