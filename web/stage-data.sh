#!/bin/sh
# Gathers the data the browser build preloads: stage-data.sh ASSETS GEN OUT.
# Sounds go as Ogg Vorbis (the engine reads x.ogg where a scene names x.wav there);
# the generator's SVG sources stay behind.
set -eu
assets="$1"; gen="$2"; out="$3"
rm -rf "$out"
mkdir -p "$out/gen/sounds"
cp -r "$assets" "$out/assets"
for d in "$gen"/*/; do
  name="$(basename "$d")"
  case "$name" in svg|sounds) ;; *) cp -r "$d" "$out/gen/$name" ;; esac
done
for wav in "$gen"/sounds/*.wav; do
  oggenc -Q -q 3 -o "$out/gen/sounds/$(basename "$wav" .wav).ogg" "$wav"
done
