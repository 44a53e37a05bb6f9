// Run by hand, the benchmarks use the assets of their build unless
// GAME_ASSETS names others.
#include <cstdlib>

namespace {
[[maybe_unused]] const bool assets_named = ::setenv("GAME_ASSETS", GAME_BENCH_ASSETS, 0) == 0;
}  // namespace
