#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once optimised, once under
# AddressSanitizer and UndefinedBehaviorSanitizer; then builds the tree with clang and runs each
# fuzz target for a short time on its corpus (TARNOVEL_FUZZ_SECONDS, 0 to skip).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
for preset in release sanitize; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
seconds=${TARNOVEL_FUZZ_SECONDS:-20}
if [ "$seconds" -gt 0 ]; then
  tools/fuzz.sh --seconds "$seconds" --jobs 3 --seed 1
fi
