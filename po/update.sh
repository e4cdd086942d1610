#!/bin/sh
# Makes po/penguin-path.pot from the code (tr/trn calls) and the scene data (Text words),
# merges it into every catalogue, and names the messages a catalogue still lacks.
#   po/update.sh            update the template and the catalogues in place
#   po/update.sh --check    change nothing; exit 1 when the template misses a word of the
#                           code or the scenes, or holds one that is gone (and name them)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cd "$root"
find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > "$tmp/files"
xgettext --from-code=UTF-8 --language=C++ --keyword= --keyword=tr --keyword=trn:1,2 \
  --add-comments=TRANSLATORS: --package-name=penguin-path --msgid-bugs-address=games@smallstudio.example \
  --files-from="$tmp/files" --output="$tmp/code.pot" --force-po
python3 "$here/scene-texts.py" "$root" "$tmp/scenes.pot"
# The desktop entry and the metainfo: their names, summaries and descriptions (msgfmt
# writes them back translated at build time).
xgettext --from-code=UTF-8 --output="$tmp/packaging.pot" \
  packaging/com.smallstudio.PenguinPath.desktop packaging/com.smallstudio.PenguinPath.metainfo.xml
msgcat --use-first "$tmp/code.pot" "$tmp/scenes.pot" "$tmp/packaging.pot" --output-file="$tmp/all.pot"
# The charset header of xgettext's template is a placeholder; ours is UTF-8.
sed 's/charset=CHARSET/charset=UTF-8/' "$tmp/all.pot" > "$tmp/penguin-path.pot"

# The msgids of a catalogue, one a line as written in it ("Line one\nline two"), the header left out.
ids() {
  msgattrib --no-obsolete --no-wrap "$1" | awk '
    /^msgid / { id = substr($0, 7); inid = 1; next }
    /^"/ && inid { id = substr(id, 1, length(id) - 1) substr($0, 2); next }
    { if (inid && id != "\"\"") print id; inid = 0 }
    END { if (inid && id != "\"\"") print id }' | LC_ALL=C sort -u
}

if [ "${1:-}" = "--check" ]; then
  ids "$tmp/penguin-path.pot" > "$tmp/want"
  ids "$here/penguin-path.pot" > "$tmp/have"
  missing=$(comm -23 "$tmp/want" "$tmp/have")
  gone=$(comm -13 "$tmp/want" "$tmp/have")
  [ -z "$missing$gone" ] && { echo "the template holds every word of the code and the scenes"; exit 0; }
  [ -n "$missing" ] && printf 'not in po/penguin-path.pot (run po/update.sh, then translate them):\n%s\n' "$missing"
  [ -n "$gone" ] && printf 'in po/penguin-path.pot but no longer in the code or the scenes (run po/update.sh):\n%s\n' "$gone"
  exit 1
fi

# No creation date: the template changes only when its words do.
grep -v '^"POT-Creation-Date:' "$tmp/penguin-path.pot" > "$here/penguin-path.pot"
for po in "$here"/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching "$po" "$here/penguin-path.pot"
  lang=$(basename "$po" .po)
  msgattrib --untranslated --no-obsolete "$po" > "$tmp/todo.po"
  todo=$(ids "$tmp/todo.po")
  [ -n "$todo" ] && printf '%s: to translate:\n%s\n' "$lang" "$todo"
done
exit 0
