#!/usr/bin/env bash
# Draws docs/contact-sheet.png: level 5 of every world and the main menu, each at
# 1280x720, 2340x1080 and 1024x768, from headless runs of the built game, and the level's
# penguin beside the story pictures' in three worlds; docs/screenshot.png, the README's
# picture; and docs/languages.png, in each of the game's nine languages at 1280x720: the
# menu's "How to play" card, the world selection, an intro, a win banner and two endings. Usage: scripts/contact-sheet.sh [build folder]
# With --check-readme after the folder it only draws the README's picture and fails when the
# committed docs/screenshot.png differs from it (the test readme_picture).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-build}"
case "$build" in /*) game="$build/penguin" ;; *) game="$root/$build/penguin" ;; esac
[ -x "$game" ] || { echo "no $game: build the game first (make build)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
sizes=(1280x720 2340x1080 1024x768)
thumb=360  # width of one picture on the sheet

shoot() {  # name size [game options...]
    local name=$1 size=$2
    shift 2
    # a fresh progress folder each run: the menu greets, nothing is unlocked
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ALSOFT_CONF=/dev/null \
        "$game" --headless --size "$size" --seconds 6 --data-dir "$work/data-$name-$size" \
        --screenshot "$work/$name-$size.png" "$@" > /dev/null 2>&1
}

readme=(w3 1280x720 --world 3 --level 5)  # the README's picture
if [ "${2:-}" = --check-readme ]; then
    shoot "${readme[@]}"
    cmp -s "$work/${readme[0]}-${readme[1]}.png" "$root/docs/screenshot.png" ||
        { echo "docs/screenshot.png is not what the game draws now: run make contact-sheet and commit it"; exit 1; }
    echo "docs/screenshot.png is what the game draws"
    exit 0
fi

rows=()
for w in 1 2 3 4 5; do
    for s in "${sizes[@]}"; do shoot "w$w" "$s" --world "$w" --level 5 --dump-scene "$work/scene-w$w-$s.json"; done
    rows+=("w$w:World $w, level 5")
done
for s in "${sizes[@]}"; do shoot menu "$s"; done
rows+=("menu:Main menu")

# The penguin beside the story's: in three worlds, the story pictures' penguin
# (sprites/story/penguin_w<k>.png) and, at the same height, the level's 3D penguin cut from
# its 1280x720 picture, where the scene says it stands (world (0, 0) is pixel (190.6, 133)
# of that picture, 90.8 pixels a unit).
penguin_cell() {  # world
    local w=$1 at
    at=$(python3 -c "import json,sys; p=[o for o in json.load(open(sys.argv[1])) if o['name']=='Penguin'][0]['position']; print(round(190.6 + 90.79 * p[0] - 60), round(133 - 90.8 * p[1] - 66))" \
        "$work/scene-w$w-1280x720.json")
    local x=${at% *} y=${at#* }
    echo "<image x='0' y='0' width='180' height='180' xlink:href='data:image/png;base64,$(base64 -w0 "$root/$build/gen-assets/sprites/story/penguin_w$w.png")'/>"
    echo "<svg x='180' y='0' width='180' height='180' viewBox='$x $y 120 120'><image width='1280' height='720' xlink:href='data:image/png;base64,$(base64 -w0 "$work/w$w-1280x720.png")'/></svg>"
}

# One SVG with the pictures inside it, drawn to PNG.
svg="$work/sheet.svg"
label=170 gap=16 rowh=$((thumb * 768 / 1024 + 40))
width=$((label + ${#sizes[@]} * (thumb + gap)))
height=$((48 + ${#rows[@]} * rowh + 220))
{
    echo "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='$width' height='$height'>"
    echo "<rect width='100%' height='100%' fill='#1d2a3a'/>"
    col=0
    for s in "${sizes[@]}"; do
        echo "<text x='$((label + col * (thumb + gap) + thumb / 2))' y='30' fill='#ffffff' font-family='DejaVu Sans' font-size='18' text-anchor='middle'>$s</text>"
        col=$((col + 1))
    done
    r=0
    for row in "${rows[@]}"; do
        name=${row%%:*} title=${row#*:}
        y=$((48 + r * rowh))
        echo "<text x='12' y='$((y + rowh / 2))' fill='#ffffff' font-family='DejaVu Sans' font-size='17'>$title</text>"
        col=0
        for s in "${sizes[@]}"; do
            w=${s%x*} h=${s#*x}
            th=$((thumb * h / w))
            echo "<image x='$((label + col * (thumb + gap)))' y='$((y + (rowh - 40 - th) / 2 + 10))' width='$thumb' height='$th' xlink:href='data:image/png;base64,$(base64 -w0 "$work/$name-$s.png")'/>"
            col=$((col + 1))
        done
        r=$((r + 1))
    done
    y=$((48 + r * rowh))
    echo "<text x='12' y='$((y + 100))' fill='#ffffff' font-family='DejaVu Sans' font-size='17'>The penguin:</text>"
    echo "<text x='12' y='$((y + 124))' fill='#ffffff' font-family='DejaVu Sans' font-size='14'>story | level</text>"
    col=0
    for w in 1 3 5; do
        echo "<g transform='translate($((label + col * (thumb + gap))) $((y + 10)))'>"
        penguin_cell "$w"
        echo "</g>"
        col=$((col + 1))
    done
    echo "</svg>"
} > "$svg"
# --unlimited: the sheet's pictures, inlined, pass the 10 MB that the SVG reader takes by default.
rsvg-convert --unlimited -o "$root/docs/contact-sheet.png" "$svg"
cp "$work/${readme[0]}-${readme[1]}.png" "$root/docs/screenshot.png"
# The languages, a row each: the card opened by a tap on the info button, the world
# selection (a tap on PLAY), world 1's intro (a tap on its picture), level 1's win banner
# (its stored solution played), world 1's ending and the closing card of world 5's ending
# (a tap on it).
languages=(en de fr es it pt_BR nl pl ru)
printf '1.5 begin 66 654\n1.6 end 66 654\n' > "$work/info.replay"
printf '1.5 begin 640 350\n1.6 end 640 350\n' > "$work/play.replay"
printf '1.5 begin 640 350\n1.6 end 640 350\n3.0 begin 640 430\n3.1 end 640 430\n' > "$work/intro.replay"
printf '9.0 begin 640 360\n9.1 end 640 360\n' > "$work/card.replay"
columns=(info world intro win ending card)
for l in "${languages[@]}"; do
    shoot "info-$l" 1280x720 --lang "$l" --replay "$work/info.replay"
    shoot "world-$l" 1280x720 --lang "$l" --replay "$work/play.replay"
    shoot "intro-$l" 1280x720 --lang "$l" --replay "$work/intro.replay" --seconds 5.4
    shoot "win-$l" 1280x720 --lang "$l" --solve 1 --seconds 8 || true  # stops before the solving is done, on purpose
    shoot "ending-$l" 1280x720 --lang "$l" --world 1 --level 10 --seconds 8
    shoot "card-$l" 1280x720 --lang "$l" --world 5 --level 10 --replay "$work/card.replay" --seconds 11
done
lthumb=300 lh=$((300 * 720 / 1280)) lgap=10 llabel=60
lw=$((llabel + ${#columns[@]} * (lthumb + lgap) + lgap))
lht=$((${#languages[@]} * (lh + lgap) + lgap))
{
    echo "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='$lw' height='$lht'>"
    echo "<rect width='100%' height='100%' fill='#1d2a3a'/>"
    i=0
    for l in "${languages[@]}"; do
        y=$((lgap + i * (lh + lgap)))
        echo "<text x='$lgap' y='$((y + lh / 2))' fill='#ffffff' font-family='DejaVu Sans' font-size='18'>$l</text>"
        c=0
        for column in "${columns[@]}"; do
            echo "<image x='$((llabel + c * (lthumb + lgap)))' y='$y' width='$lthumb' height='$lh' xlink:href='data:image/png;base64,$(base64 -w0 "$work/$column-$l-1280x720.png")'/>"
            c=$((c + 1))
        done
        i=$((i + 1))
    done
    echo "</svg>"
} > "$work/languages.svg"
rsvg-convert --unlimited -o "$root/docs/languages.png" "$work/languages.svg"
echo "wrote docs/contact-sheet.png, docs/screenshot.png and docs/languages.png"
