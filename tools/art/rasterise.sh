#!/bin/sh
# Turns every SVG listed in the manifest (pairs of lines: PNG, then SVG) into its PNG,
# as many at once as there are cores. Any failure fails the build.
set -eu
manifest="$1"
jobs=$(nproc 2>/dev/null || echo 4)
xargs -d '\n' -n 2 -P "$jobs" rsvg-convert -o < "$manifest"
