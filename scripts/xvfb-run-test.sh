#!/usr/bin/env bash
# Runs a command under a private Xvfb server (1920x1080, 24 bits), optionally
# with the openbox window manager, a trayer notification area and the
# xcompmgr compositing manager.
#   xvfb-run-test.sh [--dpi N] [--size WxH] [--wm] [--tray] [--composite] -- command [args...]
set -euo pipefail

dpi=96
size=1920x1080
wm=0
tray=0
composite=0
while [ $# -gt 0 ]; do
    case "$1" in
        --dpi) dpi=$2; shift 2 ;;
        --size) size=$2; shift 2 ;;
        --wm) wm=1; shift ;;
        --tray) tray=1; shift ;;
        --composite) composite=1; shift ;;
        --) shift; break ;;
        *) echo "usage: $0 [--dpi N] [--size WxH] [--wm] [--tray] [--composite] -- command" >&2; exit 2 ;;
    esac
done

# Without an X server to run, the test is skipped (CTest reads 77 as a skip).
if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed (package xvfb)"
    exit 77
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number to the given fd.
# -noreset: without it the server resets whenever its last client leaves, and a
# program started during that reset cannot connect.
Xvfb -displayfd 3 -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"

if [ "$wm" = 1 ]; then
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 1 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
fi
if [ "$tray" = 1 ]; then
    trayer --edge top --align right --widthtype pixel --width 100 --height 24 >"$work/trayer.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 1 200); do
        xdotool search --classname trayer >/dev/null 2>&1 && break
        sleep 0.05
    done
fi

if [ "$composite" = 1 ]; then
    if ! command -v xcompmgr >/dev/null; then
        echo "SKIP: xcompmgr is not installed (package xcompmgr)"
        exit 77
    fi
    xcompmgr >"$work/xcompmgr.log" 2>&1 &
    pids+=($!)
    # It shows a window of its own once it composites.
    for _ in $(seq 1 200); do
        xwininfo -root -children 2>/dev/null | grep -q '"xcompmgr"' && break
        sleep 0.05
    done
fi

status=0
"$@" || status=$?
exit $status
