#!/usr/bin/python3
"""Gathers the data of the browser build, sized for a phone's download.

    stage-data.py ASSETS GEN TOOL OUT

ASSETS is the authored assets folder, GEN the native build's generated assets, TOOL the
web_pictures program (tools/webpics). Writes:
  OUT/first/          what the page preloads before the game starts (assets/, gen-assets/,
                      locale/LL/LC_MESSAGES/penguin-path.mo compiled from po/ beside ASSETS)
  OUT/site/late.data  the pictures of web/late-files.txt, one after another
  OUT/site/late.json  [[path, size], ...] in late.data's order
  OUT/site/...        the page's icons (home screen, maskable, touch, favicon), drawn from
                      the art tools' application icon
In OUT/first each late picture is a header of its own size (a PNG header alone: the game
reads a picture's shape when a scene loads and its pixels only when it is drawn), and
OUT/first/late-files.txt names them, so the game knows to wait for them.

Pictures are scaled to a phone's screen and compressed (opaque ones as JPEG under their own
names: the game reads a picture by its bytes); sounds go as Ogg Vorbis (the engine reads
x.ogg where a scene names x.wav), the music at a lower rate; the font keeps the alphabets
of the game's languages.
"""
import fnmatch
import json
import os
import shutil
import struct
import subprocess
import sys
import zlib

MAX_SIDE, JPEG_QUALITY, UI_JPEG_QUALITY = 1600, 78, 92
PNG_QUALITY, UI_PNG_QUALITY = "65-95", "85-98"
MUSIC_SECONDS = 10  # longer clips stream (see VoiceStream) and go at a lower rate
FONT_RANGES = ("U+0020-024F,U+0300-036F,U+0400-04FF,U+2000-206F,U+20A0-20CF,U+2100-214F,U+2190-21FF,"
               "U+2200-22FF,U+2300-23FF,U+2460-24FF,U+25A0-25FF,U+2600-27BF,U+FFFD")


def png_header(width, height):
    """A PNG of the given size that holds its header and nothing more."""
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    chunk = b"IHDR" + ihdr
    return b"\x89PNG\r\n\x1a\n" + struct.pack(">I", len(ihdr)) + chunk + struct.pack(">I", zlib.crc32(chunk))


def picture_size(data):
    """Width and height of a PNG or a baseline/progressive JPEG."""
    if data.startswith(b"\x89PNG"):
        return struct.unpack(">II", data[16:24])
    i = 2
    while i < len(data):
        marker, length = data[i + 1], struct.unpack(">H", data[i + 2:i + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            h, w = struct.unpack(">HH", data[i + 5:i + 9])
            return w, h
        i += 2 + length
    raise ValueError("no size found")


def wav_seconds(path):
    with open(path, "rb") as f:
        head = f.read(64)
    rate, = struct.unpack("<I", head[24:28])
    bytes_a_second, = struct.unpack("<I", head[28:32])
    return (os.path.getsize(path) - 44) / max(1, bytes_a_second), rate


def run(*command):
    subprocess.run(command, check=True)


def main():
    assets, gen, tool, out = sys.argv[1:5]
    first = os.path.join(out, "first")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(first)
    shutil.copytree(assets, os.path.join(first, "assets"))
    gen_out = os.path.join(first, "gen-assets")
    for name in sorted(os.listdir(gen)):
        src = os.path.join(gen, name)
        if os.path.isdir(src) and name not in ("svg", "sounds", "sprites", "fonts"):
            shutil.copytree(src, os.path.join(gen_out, name))

    # The catalogues of the player's languages, read by the game's own catalogue reader.
    po = os.path.join(os.path.dirname(os.path.abspath(assets)), "po")
    for f in sorted(os.listdir(po)):
        if f.endswith(".po"):
            folder = os.path.join(first, "locale", f[:-3], "LC_MESSAGES")
            os.makedirs(folder)
            run("msgfmt", "--check", "--output-file=" + os.path.join(folder, "penguin-path.mo"), os.path.join(po, f))

    # Pictures: scaled and compressed; those with transparency through pngquant.
    sprites = os.path.join(gen_out, "sprites")
    run(tool, "--max", str(MAX_SIDE), "--quality", str(JPEG_QUALITY), os.path.join(gen, "sprites"), sprites)
    # The interface's pictures (the menu's first screen among them) a step finer: they are
    # small, seen up close, and the first screen must look as on the desktop.
    run(tool, "--max", str(MAX_SIDE), "--quality", str(UI_JPEG_QUALITY), os.path.join(gen, "sprites", "ui"),
        os.path.join(sprites, "ui"))
    for root, _, files in os.walk(sprites):
        for f in files:
            p = os.path.join(root, f)
            with open(p, "rb") as h:
                is_png = h.read(4) == b"\x89PNG"
            if is_png:
                quality = UI_PNG_QUALITY if os.path.relpath(root, sprites).startswith("ui") else PNG_QUALITY
                # 99: pngquant found the result too poor or no smaller; the file stays as it is.
                r = subprocess.run(["pngquant", "--force", "--skip-if-larger", "--quality", quality, "--speed", "3",
                                    "--strip", "--output", p, "--", p])
                if r.returncode not in (0, 98, 99):
                    sys.exit(f"stage-data: pngquant failed on {p}")

    # Sounds: Ogg Vorbis; the long ones (music) at a lower quality.
    os.makedirs(os.path.join(gen_out, "sounds"))
    for f in sorted(os.listdir(os.path.join(gen, "sounds"))):
        if not f.endswith(".wav"):
            continue
        src = os.path.join(gen, "sounds", f)
        seconds, _ = wav_seconds(src)
        quality = "1" if seconds > MUSIC_SECONDS else "3"
        run("oggenc", "-Q", "-q", quality, "-o", os.path.join(gen_out, "sounds", f[:-4] + ".ogg"), src)

    # The font: only the alphabets the game's words are written in.
    os.makedirs(os.path.join(gen_out, "fonts"))
    for f in sorted(os.listdir(os.path.join(gen, "fonts"))):
        src = os.path.join(gen, "fonts", f)
        if f.endswith(".ttf"):
            run("/usr/bin/python3", "-m", "fontTools.subset", src, "--unicodes=" + FONT_RANGES, "--no-hinting",
                "--output-file=" + os.path.join(gen_out, "fonts", f))
        else:
            shutil.copy(src, os.path.join(gen_out, "fonts", f))

    # The late pictures: out of the first download, a header in their place.
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "late-files.txt")) as h:
        patterns = [l.strip() for l in h if l.strip() and not l.startswith("#")]
    late = []
    for root, _, files in os.walk(first):
        for f in files:
            rel = os.path.relpath(os.path.join(root, f), first)
            if any(fnmatch.fnmatch(rel, p) for p in patterns):
                late.append(rel)
    late.sort()
    site = os.path.join(out, "site")
    os.makedirs(site)
    index = []
    with open(os.path.join(site, "late.data"), "wb") as data:
        for rel in late:
            p = os.path.join(first, rel)
            with open(p, "rb") as h:
                body = h.read()
            data.write(body)
            index.append(["/" + rel, len(body)])
            with open(p, "wb") as h:
                h.write(png_header(*picture_size(body)))
    with open(os.path.join(site, "late.json"), "w") as h:
        json.dump(index, h)
    with open(os.path.join(first, "late-files.txt"), "w") as h:
        h.write("".join("/" + rel + "\n" for rel in late))

    write_icons(os.path.join(gen, "svg", "app"), site)


def write_icons(svgs, site):
    icon, maskable = os.path.join(svgs, "penguin-path.svg"), os.path.join(svgs, "penguin-path-maskable.svg")
    for name, svg, size in (("icon-192.png", icon, 192), ("icon-512.png", icon, 512),
                            ("icon-maskable-512.png", maskable, 512), ("apple-touch-icon.png", maskable, 180),
                            ("favicon-32.png", icon, 32)):
        run("rsvg-convert", "-w", str(size), "-h", str(size), "-o", os.path.join(site, name), svg)
    # favicon.ico: one 32-pixel PNG inside an icon directory (every browser reads those).
    with open(os.path.join(site, "favicon-32.png"), "rb") as h:
        png = h.read()
    os.remove(os.path.join(site, "favicon-32.png"))
    with open(os.path.join(site, "favicon.ico"), "wb") as h:
        h.write(struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 32, 32, 0, 0, 1, 32, len(png), 22) + png)


if __name__ == "__main__":
    main()
