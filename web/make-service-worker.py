#!/usr/bin/python3
"""Writes SITE/sw.js from the template: every file of the site (but the worker itself),
and a hash of their contents that names the build's cache.

    make-service-worker.py TEMPLATE SITE
"""
import hashlib
import json
import os
import sys


def main():
    template, site = sys.argv[1:3]
    files = sorted(f for f in os.listdir(site) if os.path.isfile(os.path.join(site, f)) and f != "sw.js")
    digest = hashlib.sha256()
    for f in files:
        digest.update(f.encode() + b"\0")
        with open(os.path.join(site, f), "rb") as h:
            digest.update(hashlib.sha256(h.read()).digest())
    # "./" is the page as the browser asks for it; index.html is the same file by name.
    listed = ["./"] + [f for f in files if f != "index.html"]
    with open(template) as h:
        text = h.read()
    text = text.replace("@BUILD@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(listed))
    with open(os.path.join(site, "sw.js"), "w") as h:
        h.write(text)


if __name__ == "__main__":
    main()
