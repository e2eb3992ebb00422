#!/usr/bin/env bash
# Start-up in a real window, the game beside another program (an "anchor") measured the same way:
# from the start of the process to the first moment its window's picture (one that differs from
# the empty screen) stays unchanged for SETTLE_MS, and the peak resident memory of the process until then. The game is also measured by
# its own start-up benchmark (bench_startup --window), which stops on the first frame with the
# difficulty dialog faded in and reports the boot wait apart.
#
#   bench/startup_window.sh [--runs N] [--game PATH] [-- ANCHOR COMMAND ...]
#   bench/startup_window.sh --settle COMMAND ...     one settled-screen measurement (for timing tools)
#
# Needs an X display: without DISPLAY it starts Xvfb on a free display number. Needs xdotool and
# xwd and xdpyinfo (Debian: xvfb, xdotool, x11-apps, x11-utils). The anchor gets a fresh HOME of its own for each run.
set -euo pipefail

SETTLE_MS=${SETTLE_MS:-600}
TIMEOUT_S=${TIMEOUT_S:-30}
here=$(cd "$(dirname "$0")" && pwd)
runs=5
game="$here/../build/release/tarnovel"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Prints "settled_ms peak_kib" for one run of the command.
settle() {
    local home
    home=$(mktemp -d)
    local last="" changed=0 peak=0 t hash hwm pixel_bytes empty
    pixel_bytes=$(xdpyinfo 2>/dev/null | awk '/dimensions:/ {split($2, d, "x"); print d[1] * d[2] * 4}')
    # The pixels only: the dump's header differs between identical pictures.
    shot() { xwd -root -silent 2>/dev/null | tail -c "$pixel_bytes" | md5sum | cut -d' ' -f1; }
    # A screen that looks as it did before the program started (a black window on the black
    # screen) is not its first picture yet.
    empty=$(shot)
    local start
    start=$(now_ms)
    changed=$start
    HOME="$home" "$@" >/dev/null 2>&1 &
    local pid=$!
    while kill -0 "$pid" 2>/dev/null; do
        t=$(now_ms)
        hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
        [ "${hwm:-0}" -gt "$peak" ] && peak=$hwm
        if xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; then
            hash=$(shot)
            if [ "$hash" = "$empty" ]; then
                changed=$t
            elif [ "$hash" != "$last" ]; then
                last=$hash
                changed=$t
            elif [ $((t - changed)) -ge "$SETTLE_MS" ]; then
                break
            fi
        fi
        [ $((t - start)) -ge $((TIMEOUT_S * 1000)) ] && break
        sleep 0.02
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -rf "$home"
    echo "$((changed - start)) $peak"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

report() { # name, then lines "ms kib"
    local name=$1 data
    data=$(cat)
    printf '%s: settled picture at %s ms (median of %s), peak %s MiB\n' "$name" \
        "$(cut -d' ' -f1 <<<"$data" | median)" "$(wc -l <<<"$data")" \
        "$(cut -d' ' -f2 <<<"$data" | median | awk '{printf "%.1f", $1 / 1024}')"
}

if [ "${1:-}" = "--settle" ]; then
    shift
    settle "$@"
    exit 0
fi

anchor=()
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs=$2; shift 2 ;;
    --game) game=$2; shift 2 ;;
    --) shift; anchor=("$@"); break ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
    esac
done

xvfb=""
if [ -z "${DISPLAY:-}" ]; then
    for n in $(seq 90 120); do
        [ -e "/tmp/.X11-unix/X$n" ] || break
    done
    Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=":$n"
    sleep 1
fi
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true' EXIT

"$(dirname "$game")/bench_startup" --window "$game" "$runs"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
data=$(mktemp -d)
for _ in $(seq "$runs"); do
    rm -rf "$data"
    settle "$game" --data-dir "$data"
done | report "the game"
rm -rf "$data"
if [ ${#anchor[@]} -gt 0 ]; then
    for _ in $(seq "$runs"); do settle "${anchor[@]}"; done | report "the anchor"
fi
