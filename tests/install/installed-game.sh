#!/bin/sh
# Installs the build into a staging folder (DESTDIR) and runs the installed game headless
# from another working folder: its screenshot of level 1 must equal the build tree's.
# Then the desktop entry and the AppStream metainfo of the staged tree are validated.
# usage: installed-game.sh BUILD_DIR BUILD_TREE_PROGRAM
set -eu
build="$1"; program="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/penguin-install.XXXXXX")"
trap 'rm -rf "$work"' EXIT
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
installed="$stage/usr/games/penguin-path"
# The package links the system's font (fonts-dejavu-core) relatively: the stage gets it too.
mkdir -p "$stage/usr/share/fonts/truetype"
ln -s /usr/share/fonts/truetype/dejavu "$stage/usr/share/fonts/truetype/dejavu"
[ -x "$installed" ] || { echo "not installed: $installed"; exit 1; }

shot() {  # shot PROGRAM PNG: level 1 of world 1 after its intro, from a folder of its own
  mkdir -p "$work/run" "$work/data-$(basename "$2")"
  (cd "$work/run" && env -u PENGUIN_ASSETS "$1" --headless --world 1 --level 1 --seconds 12 --size 640x360 \
     --data-dir "$work/data-$(basename "$2")" --screenshot "$2" >"$2.log" 2>&1) ||
    { echo "$1 failed:"; cat "$2.log"; exit 1; }
}
shot "$program" "$work/build.png"
shot "$installed" "$work/installed.png"
cmp "$work/build.png" "$work/installed.png" || { echo "the installed game draws level 1 differently"; exit 1; }
# Its sounds are Ogg Vorbis under the scenes' .wav names, its font the system's by a link:
# both are read without a fault line.
[ -z "$(ls "$stage"/usr/share/games/penguin-path/gen-assets/sounds/*.wav 2>/dev/null)" ] || { echo "WAV sounds installed"; exit 1; }
[ -L "$stage"/usr/share/games/penguin-path/gen-assets/fonts/DejaVuSans-Bold.ttf ] || { echo "the font is not the system's"; exit 1; }
if grep -E "audio clip|missing file|cannot read" "$work/installed.png.log"; then echo "the installed game misses its data"; exit 1; fi

desktop-file-validate "$stage"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$stage"/usr/share/metainfo/*.metainfo.xml
echo "installed game: level 1 as in the build tree; desktop entry and metainfo valid"
