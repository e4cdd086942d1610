#!/bin/sh
# A catalogue is complete: msgfmt's checks pass (formats match the English, the header is
# whole) and every message is translated, none fuzzy. Names the ones left to do.
set -u
po=$1
stats=$(msgfmt --check --statistics --output-file=/dev/null "$po" 2>&1) || { echo "$stats"; exit 1; }
echo "$stats"
case "$stats" in
  *fuzzy*|*untranslated*)
    msgattrib --untranslated "$po" | sed -n 's/^msgid /to translate: /p' | grep -v '""$'
    msgattrib --only-fuzzy "$po" | sed -n 's/^msgid /fuzzy: /p' | grep -v '""$'
    exit 1 ;;
esac
exit 0
