// Item tooltip speed: one frame (step and drawing, SDL's software renderer)
// of the open inventory screen, with nothing held (0) and while an icon
// with a two-line Russian tooltip is held (1).
#include <benchmark/benchmark.h>

#include <string>

#include "flow/hooks.hpp"
#include "inventory/obj_gui_inv.hpp"
#include "inventory/obj_inv.hpp"
#include "platform/runtime.hpp"
#include "script_player.hpp"
#include "state/code_tables.hpp"
#include "state/obj_global_controll.hpp"

namespace {

void BM_InventoryFrameWithHeldTooltip(benchmark::State& state) {
  runner::HeadlessGame game;
  if (std::string error; !game.open(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  plat::runtime_reset();
  flow::install_hooks();
  plat::room_add({"inventory_bench", plat::view_width, plat::view_height, {}});
  plat::runtime_start();
  state::obj_global_controll* g = state::create_record();
  g->lang = 1;
  for (int r = 1; r <= 2; ++r)
    for (int c = 1; c <= 3; ++c) {
      g->inv[r][c] = 3 * (r - 1) + c;
      g->invtype[r][c] = state::type_gloves;
      g->invspr[r][c] = state::sheet_perchat2;
    }
  inventory::inventory_open();
  for (int n = 0; n < 60; ++n) plat::runtime_step();
  if (state.range(0)) plat::pointer_press(191, 633);  // gloves with a two-line text
  plat::runtime_step();
  for (auto _ : state) plat::runtime_step();
  plat::pointer_release(191, 633);
  plat::runtime_step();
}
BENCHMARK(BM_InventoryFrameWithHeldTooltip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
