#!/usr/bin/env bash
# Uses the real program from outside, as a user would: by key and mouse, looking at the screen.
# Usage: scripts/with-display tests/end_to_end.sh PROGRAM
set -euo pipefail

program=$(realpath "$1")
start_image=$(realpath "$(dirname "$0")/../resources/start.bmp")
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
export LC_ALL=C.UTF-8

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local what=$1 deadline=$((SECONDS + 60))
    shift
    until "$@" 2>/dev/null; do
        if ((SECONDS > deadline)); then
            echo "FAILED: $what (the active window is '$(active_title)')"
            exit 1
        fi
        sleep 0.05
    done
    echo "ok: $what"
}

active_title() { xdotool getactivewindow getwindowname; }
title_matches() { [[ $(active_title) =~ $1 ]]; }
same_pixels() { compare -metric AE "$1" "$2" null: && [[ $(size_of "$1") == "$(size_of "$2")" ]]; }
size_of() { identify -format %wx%h "$1"; }

# Whether the screen has that picture in the middle of the pane, which is the main window's lowest
# 850 x 575 pixels. Half a pixel may fall either way.
canvas_shows() {
    local size margin spare
    size=$(size_of "$1")
    spare=$((575 - ${size#*x}))
    import -silent -window "$main" screen.ppm
    for margin in $((spare / 2)) $(((spare + 1) / 2)); do
        convert screen.ppm -gravity south -crop "$size+0+$margin" +repage canvas.ppm
        same_pixels canvas.ppm "$1" && return
    done
    return 1
}

# choose_file KEY TITLE NAME
choose_file() {
    xdotool key "$1"
    await "the dialog $2 opens" title_matches "^$2\$"
    xdotool type "$work/$3"
    xdotool key Return
    await "the dialog $2 closes" title_matches "$readout"
}

clipboard_holds() {
    timeout 10 xclip -selection clipboard -t image/png -o >clipboard.png && same_pixels clipboard.png "$1"
}

readout='^算法执行时间: [0-9]+(\.[0-9]{1,4})? ms$'

LC_ALL=C "$program" &
talvenor=$!

await "the notice comes first" title_matches '^Talvenor$'
xdotool key Return
await "the main window follows" title_matches '^Talvenor\(.+\)$'
main=$(xdotool getactivewindow)
await "the start image is centred" canvas_shows "$start_image"

convert "$start_image" -negate inverted.ppm
xdotool key alt+a Return
await "inverting shows its time" title_matches "$readout"
await "the inverted pixels are on the screen" canvas_shows inverted.ppm

convert rose: -resize '400x301!' 'a rose.bmp'
choose_file ctrl+o 打开 'a rose.bmp'
await "the opened file is on the screen" canvas_shows 'a rose.bmp'

# Brightness, the fourth item of the menu after the Adjust menu's right-hand neighbour.
xdotool key alt+a Right Right Down Down Down Return
dialog_is_active() { [[ $(xdotool getactivewindow) != "$main" ]] && title_matches "$readout"; }
await "the filter dialog opens" dialog_is_active
dialog=$(xdotool getactivewindow)
dialog_is_aside() { xdotool windowmove "$dialog" 0 0 && canvas_shows 'a rose.bmp'; }
await "the dialog is out of the way" dialog_is_aside

convert -size 400x301 xc:white white.ppm
xdotool mousemove --window "$dialog" 180 31 mousedown 1 mousemove --window "$dialog" 340 31
await "the canvas follows the slider before it is let go" canvas_shows white.ppm
xdotool mousemove --window "$dialog" 205 31 mouseup 1
xdotool mousemove --window "$dialog" 224 108 click 1
main_is_active() { [[ $(xdotool getactivewindow) == "$main" ]]; }
await "OK closes the dialog" main_is_active

choose_file ctrl+s 另存为 saved.bmp
await "the saved file is what the screen shows" canvas_shows saved.bmp
is_brighter() { (($(convert "$1" "$2" -format '%[fx:u.mean > v.mean + 0.1 && u.mean < 0.9]\n' info: | head -n 1))); }
await "it has the accepted brightness" is_brighter saved.bmp 'a rose.bmp'

xdotool key ctrl+c
await "another program gets the unfiltered picture" clipboard_holds 'a rose.bmp'

convert rose: -flop offered.png
xclip -quiet -selection clipboard -t image/png offered.png 2>/dev/null &
await "another program offers a picture" clipboard_holds offered.png
xdotool key ctrl+v
await "it is pasted" canvas_shows offered.png

xdotool key alt+F4
has_ended() { ! kill -0 "$talvenor"; }
await "closing the window ends the program" has_ended
wait "$talvenor"
echo "ok: the exit status is 0"
