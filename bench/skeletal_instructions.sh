#!/usr/bin/env bash
# Instructions a frame of bench_skeletal's update and vertex building, counted by callgrind: unlike
# CPU times they do not move with the load of a shared machine. Two runs of different lengths are
# counted and subtracted, so building the armatures and the first upload drop out.
#   bench/skeletal_instructions.sh [build dir, default build/release] [frames, default 60: one loop of the walk]
set -euo pipefail
build=${1:-build/release}
frames=${2:-60}
bench="$build/bench_skeletal"
[[ -x $bench ]] || { echo "no $bench: build the benchmarks first" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints "update vertex" in instructions for the whole run of `frames` frames.
count() {
    local out="$work/cg.$1"
    valgrind --tool=callgrind --callgrind-out-file="$out" "$bench" "$1" >/dev/null 2>&1
    callgrind_annotate --inclusive=yes --tree=calling --threshold=100 "$out" 2>/dev/null | awk '
        function number(s) { gsub(",", "", s); return s + 0 }
        # A block opens with the function itself; pieces inlined from headers have their own.
        / \* / { block = $0
                 if (block ~ /WorldClock\.cpp:[a-z:]*WorldClock::advanceTime\(double\) \[/) update = number($1)
                 if (block ~ /GpuRenderer\.cpp:platform::GpuRenderer::renderStage\(/) stage = number($1)
                 next }
        # Time inside SDL (clearing, rasterising) and the clock reads are not vertex building.
        / > / && block ~ /GpuRenderer\.cpp:platform::GpuRenderer::/ && ($0 ~ /\?\?\?:SDL_/ || $0 ~ /clock_gettime/) {
            sdl += number($1) }
        END { printf "%d %d\n", update, stage - sdl }'
}

read -r u1 v1 < <(count "$frames")
read -r u2 v2 < <(count $((frames * 2)))
awk -v u1="$u1" -v v1="$v1" -v u2="$u2" -v v2="$v2" -v n="$frames" 'BEGIN {
    u = (u2 - u1) / n; v = (v2 - v1) / n
    printf "update:          %.2f M instructions a frame\n", u / 1e6
    printf "vertex building: %.2f M instructions a frame\n", v / 1e6
    printf "update + vertex building: %.2f M instructions a frame\n", (u + v) / 1e6 }'
