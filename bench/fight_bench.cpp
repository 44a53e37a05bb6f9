// Fight speed on a fully populated level: one step while the hero fights an
// enemy next to him, with all five statuses on him, status icons on the
// enemies and a dozen floating texts in the air (every instance switched
// on), and one full dungeon frame of that fight drawn by SDL's software
// renderer (what is in view switched on, as in play), also with a
// fireball, a lightning cast's bolts and a whirlwind in flight.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "combat/hero_status.hpp"
#include "combat/obj_effect_balance.hpp"
#include "combat/obj_effect_brain.hpp"
#include "combat/obj_effect_fire.hpp"
#include "combat/obj_effect_poison.hpp"
#include "combat/obj_effect_proklyat.hpp"
#include "combat/obj_enemy1.hpp"
#include "combat/skills/obj_effect_fireball.hpp"
#include "combat/skills/obj_effect_molniya.hpp"
#include "combat/skills/obj_effect_vihr.hpp"
#include "combat/skills/skill_table.hpp"
#include "dungeon/dungeon_globals.hpp"
#include "dungeon/maze_ctrl.hpp"
#include "dungeon/obj_obj.hpp"
#include "dungeon/player.hpp"
#include "dungeon/wall.hpp"
#include "flow/hooks.hpp"
#include "platform/random.hpp"
#include "platform/runtime.hpp"
#include "script_player.hpp"
#include "state/obj_global_controll.hpp"
#include "ui/obj_text_up.hpp"

namespace {

constexpr int texts_in_the_air = 12;
constexpr double endless = 1e9;

struct Fight {
  plat::InstanceId foe = plat::noone;
  bool pressed = false;
};

// A built level with the hero fighting an enemy put beside him.
Fight start_fight() {
  plat::runtime_reset();
  flow::install_hooks();
  plat::room_add({"fight_bench", dungeon::room_w, dungeon::room_h, {}});
  plat::runtime_start();
  state::obj_global_controll* g = state::create_record();
  g->char_ = 2;
  g->dunge = 3;
  g->hp = g->maxhp = endless;
  plat::random_pin(true, 7);
  auto* ctrl = plat::instance_create<dungeon::maze_ctrl>(0, 0);
  ctrl->a = 0;
  auto* hero = plat::find<dungeon::player>(dungeon::hero_id);
  Fight f;
  for (const auto& [dx, dy] : {std::pair{84, 0}, {-84, 0}, {0, 84}, {0, -84}}) {
    const double x = hero->x + dx, y = hero->y + dy;
    if (plat::instance_position(x, y, dungeon::wall::kind_id()) ||
        plat::instance_position(x, y, dungeon::obj_obj::kind_id()) ||
        plat::instance_position(x, y, combat::obj_enemy::kind_id()))
      continue;
    auto* e = plat::instance_create<combat::obj_enemy1>(x, y);
    e->hp = endless;
    e->give_status(combat::status_poisoned);
    e->give_status(combat::status_burning);
    e->give_status(combat::status_defence_broken);
    f.foe = e->id;
    break;
  }
  auto status = [&](auto* s) { s->step = endless; };
  status(plat::instance_create<combat::obj_effect_poison>(hero->x, hero->y));
  status(plat::instance_create<combat::obj_effect_fire>(hero->x, hero->y));
  status(plat::instance_create<combat::obj_effect_brain>(hero->x, hero->y));
  status(plat::instance_create<combat::obj_effect_balance>(hero->x, hero->y));
  status(plat::instance_create<combat::obj_effect_proklyat>(hero->x, hero->y));
  for (int n = 0; n < 40; ++n) plat::runtime_step();  // contact, opening, first strike
  return f;
}

// What the measured steps ran with.
void fight_counters(benchmark::State& state) {
  auto* hero = plat::find<dungeon::player>(dungeon::hero_id);
  state.counters["fighting"] = hero && hero->boy == 1 ? 1 : 0;
  state.counters["texts"] = plat::instance_number<ui::obj_text_up>();
  state.counters["statuses"] = plat::instance_number<combat::hero_status>();
}

// Between two measured steps: texts topped up, and the hero strikes
// whenever it is his turn, so the exchange goes on.
void keep_fighting(Fight& f) {
  auto* e = plat::find<combat::obj_enemy>(f.foe);
  auto* hero = plat::find<dungeon::player>(dungeon::hero_id);
  if (!e || !hero) return;
  if (plat::instance_number<ui::obj_text_up>() < texts_in_the_air)
    ui::text_up(*e, "-12", ui::text_white, ui::text_maroon);
  const plat::View& v = plat::view(0);
  if (f.pressed) {
    plat::pointer_release(e->x - v.x, e->y - v.y);
    f.pressed = false;
  } else if (hero->hod == 1) {
    plat::pointer_press(e->x - v.x, e->y - v.y);
    f.pressed = true;
  }
}

// Between two measured frames: a fireball at the fought enemy and a
// whirlwind, each cast again as soon as the last one has ended, and a
// lightning cast (three bolts at every enemy in play) every
// `lightning_steps`, by when the last cast's bolts and trails are gone.
constexpr long long lightning_steps = 60;
void keep_skills_flying(Fight& f) {
  auto* e = plat::find<combat::obj_enemy>(f.foe);
  auto* hero = plat::find<dungeon::player>(dungeon::hero_id);
  state::obj_global_controll* g = state::record();
  if (!e || !hero || !g) return;
  const combat::Cast cast{*hero, *g, e, e->x, e->y};
  if (!plat::instance_exists<combat::obj_effect_fireball>()) combat::cast_fireball(cast);
  if (plat::step_count() % lightning_steps == 0) combat::cast_lightning(cast);
  if (!plat::instance_exists<combat::obj_effect_vihr>()) combat::cast_whirlwind(cast);
}

void BM_FightStepFullLevel(benchmark::State& state) {
  Fight f = start_fight();
  state.counters["instances"] = static_cast<double>(plat::instances_all().size());
  for (auto _ : state) {
    state.PauseTiming();
    keep_fighting(f);
    plat::instance_activate_all();
    state.ResumeTiming();
    plat::runtime_step();
  }
  fight_counters(state);
  plat::random_pin(false);
  plat::runtime_reset();
}
BENCHMARK(BM_FightStepFullLevel)->Unit(benchmark::kMillisecond);

void BM_FightFrameSoftwareRenderer(benchmark::State& state) {
  runner::HeadlessGame game;
  if (std::string error; !game.open(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Fight f = start_fight();
  for (int n = 0; n < 120; ++n) {  // into the exchange
    keep_fighting(f);
    plat::runtime_step();
  }
  const bool skills = state.range(0) == 1;
  std::vector<double> frame_ms;
  for (auto _ : state) {
    state.PauseTiming();
    keep_fighting(f);
    if (skills) keep_skills_flying(f);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    plat::runtime_step();
    frame_ms.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count());
  }
  fight_counters(state);
  state.counters["bolts"] = plat::instance_number<combat::obj_effect_molniya>();
  std::sort(frame_ms.begin(), frame_ms.end());
  if (!frame_ms.empty()) {
    state.counters["median_ms"] = frame_ms[frame_ms.size() / 2];
    state.counters["worst_ms"] = frame_ms.back();
  }
  plat::random_pin(false);
}

// A fixed run of frames, ten lightning casts long, so that every run
// measures the same stretch of the fight.
BENCHMARK(BM_FightFrameSoftwareRenderer)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(10 * lightning_steps)
    ->Unit(benchmark::kMillisecond);

}  // namespace
