#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite,
# then again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs="$(nproc)"

cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" -j"$jobs"
(cd "$here/build" && ctest --output-on-failure -j"$jobs")

cmake -S "$here" -B "$here/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON \
  -DGAME_BENCHMARKS=OFF >/dev/null
# The build-time asset tools run sanitized too; SDL_ttf's own caches would
# read as leaks there, so leak checks wait for the tests.
ASAN_OPTIONS=detect_leaks=0 cmake --build "$here/build-sanitize" -j"$jobs"
(cd "$here/build-sanitize" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j"$jobs")
