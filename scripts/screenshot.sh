#!/usr/bin/env bash
# Takes the README's screenshots from the built program, run for real under a
# private Xvfb server (1920x1080 at 96 dpi) with no settings file of its own.
# The ruler is shown translucent (a compositing manager, xcompmgr, runs on the
# server) over a page that Chromium renders headless from
# scripts/screenshot-page.html: a print proof with a business card drawn at
# its real size. Installs what it needs that is missing (as root).
# Builds nothing: pass the executable, or it uses build/Tavimet. Where a
# Windows build is at hand (build-windows/Tavimet.exe, or the path in
# TAVIMET_WINDOWS_EXE) and Wine is installed, it also takes the Windows
# program's shot, run under Wine in a throwaway prefix.
#   screenshot.sh [path/to/Tavimet]
# Each shot is a function below; add one and list it in take_shots.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OUT=$ROOT/docs/screenshots

# Where the page puts the card's left and right edges (in screen pixels, the
# page shown at the screen's top left), and where the ruler lies across it.
CARD_LEFT=300
CARD_RIGHT=620
RULER_Y=250
# The ruler laid with its zero on the card's left edge (the zero lies 4 mm,
# 15 px, into the window), and a ruler laid anywhere, for the marker.
RULER_AT_CARD=$((CARD_LEFT - 15))
RULER_ANYWHERE=200
# The part of the screen the ruler's pictures show: the ruler and the page
# around it.
AROUND_RULER=840x250+160+180
# Steps of ten pixels the ruler is shortened by from its first length (half
# the screen's width), so that the pictures show it whole at the page's scale.
SHORTER_STEPS=30

take_shots() {
    xcompmgr >/dev/null 2>&1 &
    COMPOSITOR_PID=$!
    show_page
    shot_ruler
    shot_ruler_inch
    shot_marker
    shot_settings
    shot_calibration
    shot_about
    shot_scale
    shot_loupe
    shot_measure_spacing
    shot_measure_box
    shot_measure_line
    shot_measure_angle
    if [ -n "$WINDOWS_EXE" ]; then
        shot_windows
    fi
    kill "$PAGE_PID" "$COMPOSITOR_PID"
    shot_gap
}

# The ruler as it first appears (centimetres, default colours and opacity)
# laid across the card from its left edge, the pointer resting on its right
# edge.
shot_ruler() {
    start_program
    place_ruler "$RULER_AT_CARD"
    point_at $((CARD_RIGHT - RULER_AT_CARD)) 48
    save_screen "$OUT/ruler.png" "$AROUND_RULER"
    stop_program
}

# The same with inches chosen in the settings file.
shot_ruler_inch() {
    write_settings "[General]" "m_eMetric=2"
    start_program
    place_ruler "$RULER_AT_CARD"
    point_at $((CARD_RIGHT - RULER_AT_CARD)) 48
    save_screen "$OUT/ruler-inch.png" "$AROUND_RULER"
    stop_program
}

# Measuring the card: a marker set with a middle click on its left edge, the
# pointer resting on its right edge, the value box showing the distance from
# the marker with the pixel count beside it.
shot_marker() {
    write_settings "[General]" "m_bShowPixels=true"
    start_program
    place_ruler "$RULER_ANYWHERE"
    point_at $((CARD_LEFT - RULER_ANYWHERE)) 48
    xdotool click 2
    point_at $((CARD_RIGHT - RULER_ANYWHERE)) 48
    save_screen "$OUT/marker.png" "$AROUND_RULER"
    stop_program
}

# The settings dialog, opened from the context menu with the default settings.
shot_settings() {
    start_program
    open_dialog 4
    save_window "$OUT/settings.png" "$DIALOG"
    stop_program
}

# The calibration view, opened from the context menu beside the ruler, with
# its line stretched a little past the bank card's length at 96 dpi.
shot_calibration() {
    start_program
    open_dialog 5
    xdotool key --delay 50 shift+Right shift+Right Right Right Right
    xdotool sleep 0.3
    save_window "$OUT/calibration.png" "$DIALOG"
    stop_program
}

# The About dialog, opened from the context menu. The machine identifier is
# blurred: it names the machine the shot was taken on.
shot_about() {
    start_program
    open_dialog 11
    save_window "$OUT/about.png" "$DIALOG"
    blur_region "$OUT/about.png" 250x18+128+61
    stop_program
}

# A map-style scale: "Set scale..." from the context menu, 1:25 000 typed
# as a person would, then a marker and the pointer further on, the value box
# reading the distance in the map's metres.
shot_scale() {
    start_program
    open_dialog 6
    xdotool type --delay 50 "1:25 000"
    xdotool key Return
    xdotool sleep 0.5
    point_at 130 48
    xdotool click 2
    point_at 560 48
    save_window "$OUT/scale.png"
    stop_program
}

# The Windows program under Wine across the card, its context menu open
# over the ruler.
shot_windows() {
    local menu ruler_geometry menu_geometry
    start_windows_program
    xdotool windowmove "$WINDOW" "$RULER_ANYWHERE" "$RULER_Y"
    xdotool sleep 0.5
    xdotool mousemove --window "$WINDOW" 200 40 click 3
    menu=$(wait_for_window "$WINDOW")
    xdotool sleep 0.5
    ruler_geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
    menu_geometry=$(xdotool getwindowgeometry --shell "$menu")
    local x y width bottom
    x=$(sed -n 's/^X=//p' <<<"$ruler_geometry")
    y=$(sed -n 's/^Y=//p' <<<"$ruler_geometry")
    width=$(sed -n 's/^WIDTH=//p' <<<"$ruler_geometry")
    bottom=$(($(sed -n 's/^Y=//p' <<<"$menu_geometry") + $(sed -n 's/^HEIGHT=//p' <<<"$menu_geometry")))
    import -window root -crop "${width}x$((bottom - y))+${x}+${y}" +repage "$OUT/windows-wine.png"
    echo "saved $OUT/windows-wine.png"
    xdotool key Escape
    stop_windows_program
}

# A gap measured with G between two panels of the desktop above the ruler,
# in centimetres with the pixel count: the marker on the first panel's edge,
# the indicator on the second's. The shot takes in a strip of the desktop
# above the window.
shot_gap() {
    local picture=$WORK/panels.png
    convert -size 1920x1080 xc:'#f4f4f4' -fill '#3c5a96' -draw 'rectangle 300,0 419,1079' \
        -fill '#b4b4b4' -draw 'rectangle 520,0 699,1079' "$picture"
    # display sets the root window's picture and then reports failure.
    display -window root "$picture" || true
    write_settings "[General]" "m_bShowPixels=true"
    start_program
    xdotool windowmove --sync "$WINDOW" 40 200
    point_at 430 30
    xdotool key g
    xdotool sleep 0.3
    local geometry width height
    geometry=$(xdotool getwindowgeometry --shell "$WINDOW")
    width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    import -window root -crop "${width}x$((height + 30))+40+170" +repage "$OUT/gap.png"
    echo "saved $OUT/gap.png"
    stop_program
    xsetroot -solid black
}

# The loupe at work: a picture of our own below the ruler (a blue box and a
# line of text), the pointer on the ruler's lower half over the box's left
# edge, the loupe on in the settings file. The shot holds the ruler's part
# above the picture and the loupe below it.
shot_loupe() {
    local picture=$WORK/loupe-backdrop.png viewer
    convert -size 520x240 xc:white -fill '#2f5fd0' -draw 'rectangle 60,0 180,70' \
        -fill black -draw 'rectangle 230,0 230,70' -pointsize 26 -draw "text 250,45 'Edge 283'" \
        "$picture"
    display -geometry +200+96 -borderwidth 0 -title loupe-backdrop "$picture" &
    viewer=$!
    xdotool search --sync --onlyvisible --name '^loupe-backdrop$' >/dev/null
    write_settings "[General]" "m_bLoupe=true"
    start_program
    xdotool mousemove 260 88
    xdotool sleep 0.3
    xdotool mousemove 261 88
    xdotool sleep 0.5
    import -window root -crop 520x350+130+0 +repage "$OUT/loupe.png"
    echo "saved $OUT/loupe.png"
    stop_program
    kill "$viewer"
    wait "$viewer" || true
}

# The measuring layer over the page, started with --measure, one picture for
# each tool: the page and the layer's toolbar at the top edge.
AROUND_LAYER=1200x470+0+0

# Spacing: the pointer in the card's empty middle, the lines running to its
# left and top edges, the logo and the name.
shot_measure_spacing() {
    start_measuring 1
    xdotool mousemove 420 265
    xdotool sleep 0.3
    xdotool mousemove 421 266
    xdotool sleep 0.5
    save_screen "$OUT/measure-spacing.png" "$AROUND_LAYER"
    stop_measuring
}

# Box: dragged from just outside the card's corners; its sides snap to them.
shot_measure_box() {
    start_measuring 2
    drag_on_layer 300 210 625 422
    xdotool mousemove 700 470
    xdotool sleep 0.5
    save_screen "$OUT/measure-box.png" "$AROUND_LAYER"
    stop_measuring
}

# Line: from the card's bottom left corner across the page, in centimetres.
shot_measure_line() {
    start_measuring 3
    drag_on_layer 302 419 760 180
    xdotool mousemove 900 470
    xdotool sleep 0.5
    save_screen "$OUT/measure-line.png" "$AROUND_LAYER"
    stop_measuring
}

# Angle: the fold guide's vertex, then a point on each of its lines.
shot_measure_angle() {
    start_measuring 4
    for point in "1020 224" "1160 224" "1097 123"; do
        xdotool mousemove $point
        xdotool sleep 0.2
        xdotool click 1
        xdotool sleep 0.2
    done
    xdotool mousemove 900 470
    xdotool sleep 0.5
    save_screen "$OUT/measure-angle.png" "$AROUND_LAYER"
    stop_measuring
}

# --- helpers ---------------------------------------------------------------

# Starts the copied program with --measure, waits for the layer and chooses
# the tool of the given key.
start_measuring() {
    "$WORK/Tavimet" --measure &
    PROGRAM_PID=$!
    WINDOW=$(xdotool search --sync --onlyvisible --pid "$PROGRAM_PID" | tail -n1)
    xdotool sleep 0.5
    xdotool key "$1"
    xdotool sleep 0.2
}

# Escape ends a run started with --measure.
stop_measuring() {
    xdotool key Escape
    wait "$PROGRAM_PID" || true
    rm -f "$WORK/Tavimet.ini"
}

# Drags with the left button from one place to another in small steps.
drag_on_layer() {
    local step
    xdotool mousemove "$1" "$2"
    xdotool sleep 0.2
    xdotool mousedown 1
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $(($1 + ($3 - $1) * step / 8)) $(($2 + ($4 - $2) * step / 8))
        xdotool sleep 0.05
    done
    xdotool mouseup 1
    xdotool sleep 0.3
}

# Renders the page with Chromium, headless, at a scale of 1 and shows the
# picture at the screen's top left, pixel for pixel (ImageMagick's display).
show_page() {
    chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$WORK/chromium" --force-device-scale-factor=1 --hide-scrollbars \
        --window-size=1200,520 --screenshot="$WORK/page.png" \
        "file://$ROOT/scripts/screenshot-page.html" >/dev/null 2>&1
    display -geometry +0+0 -title page "$WORK/page.png" &
    PAGE_PID=$!
    xdotool search --sync --onlyvisible --name '^page$' >/dev/null
}

# Shortens the ruler with its keys and moves its window across the card, its
# left end at the given column.
place_ruler() {
    xdotool windowfocus --sync "$WINDOW"
    xdotool key --repeat "$SHORTER_STEPS" --delay 10 ctrl+shift+Left
    xdotool windowmove "$WINDOW" "$1" "$RULER_Y"
    xdotool sleep 0.3
}

# Saves a region (WxH+X+Y) of the screen as a PNG.
save_screen() {
    import -window root -crop "$2" +repage "$1"
    echo "saved $1 ($2)"
}

# Writes the settings file beside the copied program, one line per argument.
write_settings() {
    printf '%s\n' "$@" >"$WORK/Tavimet.ini"
}

# Starts the copied program and waits until its window is mapped.
start_program() {
    "$WORK/Tavimet" &
    PROGRAM_PID=$!
    WINDOW=$(xdotool search --sync --onlyvisible --pid "$PROGRAM_PID" | tail -n1)
    # Let the first paint reach the screen before it is captured.
    xdotool sleep 0.5
}

# Starts the copied Windows program under Wine in a fresh prefix, with Wine's
# own fonts where Windows keeps its fonts (Tahoma stands in for the dialog
# font; Debian's Wine does not find them otherwise and falls back to a serif
# face), and waits until its window is mapped.
start_windows_program() {
    export WINEPREFIX=$WORK/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    wine wineboot --init >/dev/null 2>&1
    wineserver --wait
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    wine "$WORK/windows/Tavimet.exe" >/dev/null 2>&1 &
    PROGRAM_PID=$!
    WINDOW=$(xdotool search --sync --all --onlyvisible --pid "$PROGRAM_PID" --name '^Tavimet$' | tail -n1)
    xdotool sleep 1
}

stop_windows_program() {
    wineserver --kill
    wait "$PROGRAM_PID" || true
    rm -rf "$WINEPREFIX"
}

# Moves the pointer to a place in the program's window and lets it repaint.
point_at() {
    xdotool mousemove --window "$WINDOW" "$1" "$2"
    xdotool sleep 0.3
}

# Opens the context menu over the ruler, chooses its n-th entry (separators
# not counted) and waits for the dialog it opens; its window is in DIALOG.
open_dialog() {
    local menu
    xdotool mousemove --window "$WINDOW" 200 40 click 3
    menu=$(wait_for_window "$WINDOW")
    for _ in $(seq 1 "$1"); do xdotool key Down; done
    xdotool key Return
    DIALOG=$(wait_for_window "$WINDOW" "$menu")
    xdotool sleep 0.5
}

# Prints the program's first visible window that is none of the given ones.
wait_for_window() {
    local window
    for _ in $(seq 1 100); do
        window=$(xdotool search --onlyvisible --pid "$PROGRAM_PID" |
            grep -vxF "$(printf '%s\n' "$@")" | head -n1 || true)
        if [ -n "$window" ]; then
            echo "$window"
            return 0
        fi
        xdotool sleep 0.1
    done
    echo "no new window appeared" >&2
    return 1
}

# Blurs a region (WxH+X+Y) of a saved picture beyond reading.
blur_region() {
    mogrify -region "$2" -blur 0x6 "$1"
}

# Saves the region of the program's window (or of the given window) as a PNG.
save_window() {
    local geometry x y width height
    geometry=$(xdotool getwindowgeometry --shell "${2:-$WINDOW}")
    x=$(sed -n 's/^X=//p' <<<"$geometry")
    y=$(sed -n 's/^Y=//p' <<<"$geometry")
    width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    import -window root -crop "${width}x${height}+${x}+${y}" +repage "$1"
    echo "saved $1 (${width}x${height})"
}

# Ends the program and forgets the settings it wrote.
stop_program() {
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" || true
    rm -f "$WORK/Tavimet.ini"
}

if [ "${1:-}" = --inside-xvfb ]; then
    WORK=$2
    WINDOWS_EXE=$3
    take_shots
    exit 0
fi

source "$ROOT/scripts/packages.sh"
install_packages "${SCREENSHOT_PACKAGES[@]}"
exe=$(realpath "${1:-$ROOT/build/Tavimet}")
if [ ! -x "$exe" ]; then
    echo "No built program at $exe; build it first or pass its path." >&2
    exit 1
fi
mkdir -p "$OUT"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$exe" "$work/Tavimet"
windows_exe=${TAVIMET_WINDOWS_EXE:-$ROOT/build-windows/Tavimet.exe}
if [ -f "$windows_exe" ] && command -v wine >/dev/null; then
    mkdir "$work/windows"
    cp "$windows_exe" "$work/windows/Tavimet.exe"
    windows_exe=$work/windows/Tavimet.exe
else
    windows_exe=
fi
env -u QT_QPA_PLATFORM -u QT_FONT_DPI bash "$ROOT/scripts/xvfb-run-test.sh" --dpi 96 \
    -- bash "$ROOT/scripts/screenshot.sh" --inside-xvfb "$work" "$windows_exe"
