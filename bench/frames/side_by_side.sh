#!/usr/bin/env bash
# Frame times of an older revision (default: main) and of this tree, measured
# in one go with the same frame benchmark and script, as one table; then the
# headless step of a fully populated level for both.
#   bench/frames/side_by_side.sh [REVISION] [RUNS] [--cpu]
# The older revision is built apart in /tmp; this tree's build/ must be built.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
rev="${1:-main}"
runs="${2:-5}"
clock="${3:-}"
old="/tmp/frame-bench-old-$(git -C "$here" rev-parse --short "$rev")"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

if [ ! -f "$old/build/libgamecore.a" ]; then
  rm -rf "$old"
  mkdir -p "$old"
  git -C "$here" archive "$rev" | tar -x -C "$old"
  cmake -S "$old" -B "$old/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$old/build" -j8 --target gamecore assets game_bench >/dev/null
fi
# This tree's benchmark and script path, built on the older runtime.
# shellcheck disable=SC2046
g++ -std=c++20 -O2 -g -DNDEBUG -I"$old/src" -I"$here/tools/runner" \
  "$here/bench/frames/frame_bench.cpp" "$here/tools/runner/script_player.cpp" \
  "$old/build/libgamecore.a" $(pkg-config --cflags --libs sdl2 SDL2_image SDL2_ttf SDL2_mixer libzstd) \
  -o "$old/build/frame_bench"

scripts=("$here"/bench/frames/*.txt)
# shellcheck disable=SC2086
GAME_ASSETS="$old/build/assets" "$old/build/frame_bench" --runs "$runs" $clock \
  --tsv "$old/frames.tsv" "${scripts[@]}" | head -1
# shellcheck disable=SC2086
GAME_ASSETS="$here/build/assets" "$here/build/bench/frame_bench" --runs "$runs" $clock \
  --tsv "$here/build/frames.tsv" "${scripts[@]}" >/dev/null

echo "| screen | frames | before: median | before: worst | after: median | after: worst |"
echo "|---|---:|---:|---:|---:|---:|"
awk -F'\t' 'NR == FNR { if (FNR > 1) { med[$1] = $3; wst[$1] = $4 }; next }
  FNR > 1 && $2 != "" { printf "| %s | %s | %.2f ms | %.2f ms | %.2f ms | %.2f ms |\n",
                        $1, $2, med[$1], wst[$1], $3, $4 }
  FNR > 1 && $2 == "" { after[$1] = $3 }
  END { printf "start-up to the first title frame: %.1f ms before, %.1f ms after\n",
                med["start-up"], after["start-up"]
        printf "peak memory: %.1f MB before, %.1f MB after\n",
                med["peak-memory-mb"], after["peak-memory-mb"] }' \
  "$old/frames.tsv" "$here/build/frames.tsv"

for tree in "$old" "$here"; do
  printf '%s: ' "$(basename "$tree")"
  "$tree/build/bench/game_bench" --benchmark_filter=BM_DungeonStepAllActive \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '/_median/ { print $2, $3 }'
done
