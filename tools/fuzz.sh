#!/usr/bin/env bash
# Builds the fuzz preset (tools/deps.sh --fuzz installs Debian's clang) and runs libFuzzer targets
# on their corpora, a few at a time under `nice`. See docs/fuzzing.md.
#
#   tools/fuzz.sh [--seconds N] [--jobs J] [--seed S] [--build-only] [TARGET...]
#
# TARGET is a file name under fuzz/ without ".cpp" (all of them by default). Each target runs N
# seconds (default 20) on its working corpus (build/fuzz/corpus/TARGET, kept between runs), the
# seeds its file names ("// Seeds:" lines, files past its "// Max length:" left out) and the
# committed corpus fuzz/corpus/TARGET (reproducers of past findings). Findings go to
# build/fuzz/findings/, logs to build/fuzz/logs/. A fixed --seed makes a run from the same corpora
# repeat itself (CI). Exits 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=20
jobs=2
build_only=0
seed=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --seed) seed="$2"; shift 2 ;;
    --build-only) build_only=1; shift ;;
    -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
    -*) echo "unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

tools/deps.sh --fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
[ "$build_only" -eq 1 ] && exit 0

if [ ${#targets[@]} -eq 0 ]; then
  for src in fuzz/*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

out=build/fuzz
mkdir -p "$out/logs" "$out/findings"
export ASAN_SYMBOLIZER_PATH=${ASAN_SYMBOLIZER_PATH:-/usr/lib/llvm-16/bin/llvm-symbolizer}

# The value of a "// Key: value" line of a target's file.
header() { sed -n "s|^// $2: *||p" "fuzz/$1.cpp"; }

run_target() {
  local name=$1 src="fuzz/$1.cpp"
  [ -f "$src" ] || { echo "$name: no $src" >&2; return 2; }
  local max_len seeds=$out/seeds/$name corpus=$out/corpus/$name
  max_len=$(header "$name" "Max length" | head -n1)
  rm -rf "$seeds"
  mkdir -p "$seeds" "$corpus"
  local patterns pattern file
  read -ra patterns <<<"$(header "$name" Seeds | tr '\n' ' ')"
  for pattern in "${patterns[@]}"; do
    for file in $pattern; do
      [ -f "$file" ] || continue
      [ -n "$max_len" ] && [ "$(stat -c %s "$file")" -gt "$max_len" ] && continue
      cp "$file" "$seeds/$(echo "$file" | tr '/ ' '__')"
    done
  done
  local args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
              -seed="$seed" -artifact_prefix="$out/findings/$name-")
  [ -n "$max_len" ] && args+=(-max_len="$max_len")
  local dict
  dict=$(header "$name" Dictionary | head -n1)
  [ -n "$dict" ] && args+=(-dict="$dict")
  local dirs=("$corpus" "$seeds")
  [ -d "fuzz/corpus/$name" ] && dirs+=("fuzz/corpus/$name")
  if nice -n 10 "$out/fuzz_$name" "${args[@]}" "${dirs[@]}" >"$out/logs/$name.log" 2>&1; then
    summarise "$name" ok
  else
    summarise "$name" FOUND
    return 1
  fi
}

# One line of figures from a finished run's log.
summarise() {
  local log=$out/logs/$1.log
  local execs rate cov corp
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -n1 || true)
  corp=$(grep -oE 'corp: [0-9]+/[0-9]+[a-zA-Z]*' "$log" | tail -n1 || true)
  printf '%-12s %-5s %s execs, %s exec/s, %s, %s\n' "$1" "$2" "${execs:-?}" "${rate:-?}" "${cov:-?}" "${corp:-?}"
  if [ "$2" != ok ]; then
    grep -E 'ERROR|runtime error|SUMMARY|promise broken|Test unit written' "$log" | head -n 8 | sed 's/^/    /' || true
  fi
}

status=0
pids=()
for name in "${targets[@]}"; do
  run_target "$name" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || status=1
    pids=("${pids[@]:1}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
