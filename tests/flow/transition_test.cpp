// The level transition step by step, the descent rule with its milestones,
// and the room start of the dungeon (music, arrival, save slot).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "flow/descent.hpp"
#include "flow/obj_perehod_circle.hpp"
#include "flow/obj_perehod_controll.hpp"
#include "flow_game.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/ini.hpp"
#include "platform/particles.hpp"
#include "platform/sound.hpp"
#include "ui/obj_black.hpp"

namespace flowtest {
namespace {

using TransitionTest = FlowGame;

// One expected value of the arrival at a step after the room start.
struct Expect {
  int step;
  // The field is looked up by name through h.get(), so the spelling must match the object's own
  // field.
  const char* field;
  double value;
};

// The arrival's own timeline: flash at 16, ring from 21, picture from 180,
// level number from 200, zoom-out from 240, doors from 270, gone at 286.
constexpr Expect arrival_timeline[] = {
    {1, "xsc", 2.9},     {1, "a", 0.6},         {15, "c", 0},           {16, "xsc", 1.4},
    {16, "c", 1},        {20, "xsc", 1},        {20, "a", 2.5},         {20, "circle", 0},
    {21, "circle", 1},   {21, "p1", 0.2},       {21, "p2", 0.4},        {21, "rotate", 1},
    {21, "a2", 0.05},    {40, "a2", 1},         {100, "a2", 1},         {300, "p1", 56},
    {179, "saveend", 1}, {179, "dheight", 0},   {180, "saveend", 0.96}, {180, "dheight", 8},
    {180, "a2", 0.95},   {199, "drawleve", 0},  {200, "drawleve", 1},   {200, "ty", -150},
    {219, "ty", 2},      {219, "dheight", 320}, {220, "dheight", 328},  {230, "ty", 2},
    {239, "go", 0},      {239, "rotate", 219},  {240, "go", 1},         {240, "xsc", 1.1},
    {240, "a", 2.4},     {240, "textx", 1.085}, {240, "texty", 1.065},  {250, "rotate", 219},
    {264, "a", 0},       {264, "xsc", 3.5},     {269, "go", 1},         {269, "left", 0},
    {270, "go", 2},      {270, "left", 16},     {285, "left", 256},     {285, "right", 256},
};

TEST_F(TransitionTest, ArrivalTimelineStepByStep) {
  enter("mazeroom");
  auto* t = h.first<flow::obj_perehod_controll>();
  ASSERT_NE(t, nullptr);
  // A save of 0 marks an arrival.
  EXPECT_EQ(t->save, 0);
  const plat::InstanceId id = t->id;
  int flash_at = -1, flash_gone = -1;
  for (int s = 1; s <= 285; ++s) {
    h.step();
    // The transition removes itself at the end, so it is found again by id each step and checked
    // before use; a kept pointer could be stale.
    t = plat::find<flow::obj_perehod_controll>(id);
    ASSERT_NE(t, nullptr) << "gone early at step " << s;
    int flashes = h.count<flow::obj_perehod_circle>();
    if (flashes == 1 && flash_at < 0) flash_at = s;
    // Needs a flash to have been seen first, or the steps before step 16 would count as its
    // disappearance.
    if (flashes == 0 && flash_at > 0 && flash_gone < 0) flash_gone = s;
    for (const Expect& e : arrival_timeline) {
      if (e.step == s) {
        // The values follow from fixed steps. For example, dheight grows by 8 from step 180, so
        // step 219 gives 40 * 8 = 320, and left grows by 16 from step 270, so step 285 gives 256.
        // The tolerance covers sums of fractions such as 0.1.
        EXPECT_NEAR(h.get(*t, e.field), e.value, 1e-9) << e.field << " at " << s;
      }
    }
  }
  EXPECT_EQ(flash_at, 16);
  EXPECT_EQ(flash_gone, 16 + flow::obj_perehod_circle::life_steps);
  h.step();
  EXPECT_EQ(plat::find<flow::obj_perehod_controll>(id), nullptr);
}

// The level number zooms out by textx across and texty down, each its own.
TEST_F(TransitionTest, LevelNumberIsDrawnAtItsTwoScales) {
  // Set before the room is entered, so that the arrival draws "3", the text that the loop looks
  // for.
  record().dunge = 3;
  enter("mazeroom");
  auto* t = h.first<flow::obj_perehod_controll>();
  ASSERT_NE(t, nullptr);
  int seen = 0;
  for (int s = 1; s <= 268; ++s) {
    // Cleared before each step, so the log holds only that step's drawing and can be compared with
    // the scales of the same moment.
    plat::draw_log_clear();
    h.step();
    for (const plat::DrawCall& d : plat::draw_log()) {
      if (d.type != plat::DrawKind::text || d.text != "3") continue;
      ++seen;
      EXPECT_DOUBLE_EQ(d.xscale, t->textx) << s;
      EXPECT_DOUBLE_EQ(d.yscale, t->texty) << s;
      // The offset of 70 is scaled too, so the number moves as it grows: at scale 1 it stands at x
      // + 54, and at 1.085 almost 6 further right.
      EXPECT_DOUBLE_EQ(d.x, t->x - 16 + 70 * t->textx) << s;
      EXPECT_DOUBLE_EQ(d.y, t->y - 80 + 70 * t->texty + t->ty) << s;
    }
    if (s == 260) {
      EXPECT_GT(t->textx, t->texty) << "the zoom-out widens faster than it grows";
    }
  }
  // Steps 200 to 268 make 69 draws, so the number is drawn once in each of them and not before.
  EXPECT_EQ(seen, 268 - 200 + 1) << "shown from step 200";
}

TEST_F(TransitionTest, ArrivalDimmerFadesOutAfterTheDoorsOpen) {
  enter("mazeroom");
  ASSERT_EQ(h.count<ui::obj_black>(), 1);
  auto* veil = h.first<ui::obj_black>();
  EXPECT_DOUBLE_EQ(veil->image_alpha, 0.7);
  EXPECT_GT(veil->depth, flow::obj_perehod_controll::transition_depth);
  // The doors start to open at step 270, so the dimmer must be unchanged one step earlier.
  h.step(269);
  EXPECT_EQ(veil->start, 0);
  EXPECT_DOUBLE_EQ(veil->image_alpha, 0.7);
  h.step();
  EXPECT_EQ(veil->start, 1);
  // The fade starts from 0.6 and not from 0.7, so the first loss of 0.01 leaves 0.59.
  EXPECT_NEAR(veil->image_alpha, 0.59, 1e-9);
  const int gone = step_until([&] { return h.count<ui::obj_black>() == 0; }, 100);
  // From 0.59 at 0.01 a step there are 59 more steps to nothing, which gives 270 + 59 = 329.
  EXPECT_EQ(270 + gone, 329);
}

TEST_F(TransitionTest, ArrivalFadesEveryDimmerAnotherScreenLeftOpen) {
  enter("mazeroom");
  // A dimmer that the arrival did not make and that has a depth of its own: the fade must be set
  // on all dimmers and not just on the arrival's.
  auto* other = plat::instance_create<ui::obj_black>(0, 0);
  other->depth = -350000;
  h.step(270);
  EXPECT_EQ(other->start, 1);
  h.step(70);
  EXPECT_EQ(h.count<ui::obj_black>(), 0);
}

// Departure: the halves close in 16 steps, sparks run down the seam, and
// the room changes 56 steps after creation.
TEST_F(TransitionTest, DepartureTimelineStepByStep) {
  enter("mazeroom");
  h.step(300);  // the arrival is over
  plat::particle_log_enable(true);
  plat::particle_log_clear();
  auto* t = flow::departure_create(100, 100);
  const plat::InstanceId id = t->id;
  // This is the record's id, kept to show later that the restart of the room does not replace the
  // record.
  const plat::InstanceId room_object = h.first<state::obj_global_controll>()->id;
  for (int s = 1; s <= 55; ++s) {
    h.step();
    t = plat::find<flow::obj_perehod_controll>(id);
    ASSERT_NE(t, nullptr) << s;
    // The opening shrinks by 16 a step: 240 after step 1 and 0 after step 16, where the max holds
    // it for the remaining steps.
    EXPECT_EQ(t->left, std::max(0, 256 - 16 * s)) << s;
    EXPECT_EQ(t->right, t->left);
    // It keeps to the play view, wherever the view follows the hero.
    const double vx = std::floor(plat::view(0).x), vy = std::floor(plat::view(0).y);
    EXPECT_EQ(t->x, vx + 240);
    EXPECT_EQ(t->y, vy + 400);
    // The log is never cleared in this loop, so this is a running total: nothing before step 16,
    // then 30, and no more after that.
    int sparks = 0;
    for (const auto& b : plat::particle_log())
      if (b.type == static_cast<int>(t->saveclose)) {
        sparks += b.count;
        // The seam is the middle of the 480-wide view, so sparks stay within 2 of vx + 240 and
        // spread over the view's height of 800.
        EXPECT_GE(b.x, vx + 238);
        EXPECT_LT(b.x, vx + 242);
        EXPECT_GE(b.y, vy);
        EXPECT_LT(b.y, vy + 800);
      }
    EXPECT_EQ(sparks, s < 16 ? 0 : 30) << s;
  }
  plat::particle_log_enable(false);
  EXPECT_EQ(plat::room_name(), "mazeroom");
  // This is step 56, the one on which the room changes.
  h.step();
  // The room restarted: a fresh arrival, the record kept.
  EXPECT_EQ(plat::find<flow::obj_perehod_controll>(id), nullptr);
  ASSERT_EQ(h.count<flow::obj_perehod_controll>(), 1);
  EXPECT_EQ(h.first<flow::obj_perehod_controll>()->save, 0);
  EXPECT_EQ(h.first<state::obj_global_controll>()->id, room_object);
}

TEST_F(TransitionTest, DepartureMakesItsOwnDimmer) {
  enter("map");
  flow::departure_create(240, 400);
  // Checked without a step in between, so the dimmer must be made inside departure_create().
  EXPECT_EQ(h.count<ui::obj_black>(), 1);
}

TEST_F(TransitionTest, DungeonRoomStartStopsEverySoundThenPlaysTheDungeonMusic) {
  boot();
  // Cleared after boot so that entry 0 is the first call made by the change of room.
  plat::sound_log_clear();
  plat::room_goto("mazeroom");
  h.step();
  const auto& log = plat::sound_log();
  ASSERT_GE(log.size(), 2u);
  // The order matters: stopping everything after the music had started would silence it again.
  EXPECT_EQ(log[0].type, plat::SoundCall::stop_all);
  EXPECT_EQ(log[1].type, plat::SoundCall::music);
  EXPECT_EQ(log[1].sound, plat::sound_find("snd_music_dungeon"));
}

TEST_F(TransitionTest, EnteringTheDungeonWritesTheWholeSaveSlot) {
  boot();
  // The class number picks the file, here save_slot2.ini.
  record().char_ = 2;
  plat::room_goto("mazeroom");
  h.step();
  ASSERT_TRUE(plat::save_file_exists("save_slot2.ini"));
  std::ifstream in(plat::save_file_path("save_slot2.ini"));
  std::map<std::string, std::set<std::string>> keys;
  std::string line, section;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    if (line.front() == '[') {
      section = line.substr(1, line.find(']') - 1);
      // Registers the section even if no key follows, so an empty one still shows in the section
      // count.
      keys[section];
    } else if (auto eq = line.find('='); eq != std::string::npos) {
      // Spaces before the equals sign are trimmed, so "dunge =" and "dunge=" give the same key.
      std::string key = line.substr(0, eq);
      while (!key.empty() && key.back() == ' ') key.pop_back();
      keys[section].insert(key);
    }
  }
  const std::map<std::string, size_t> expected = {
      {"inventory", 120},    {"spell", 18},          {"prokachka", 600},
      {"inventory_set", 12}, {"inventory_ekip", 18}, {"characteristics", 23},
      {"special", 6},        {"challenge", 15},      {"progress", 2}};
  size_t total = 0;
  for (const auto& [name, set] : keys) total += set.size();
  // The section count is taken before the loop below, because keys[name] adds a missing section as
  // an empty set and would hide the gap.
  EXPECT_EQ(keys.size(), 9u);
  EXPECT_EQ(total, 814u);
  for (const auto& [name, n] : expected) EXPECT_EQ(keys[name].size(), n) << name;
  EXPECT_TRUE(keys["progress"].count("dunge"));
  EXPECT_TRUE(keys["prokachka"].count("prolevelmax120"));
}

struct DescentCase {
  double level;
  const char* room;  // where the Yes leads
  double level_after;
  int steps;  // until the room changes
};

class DescentTest : public FlowGame, public ::testing::WithParamInterface<DescentCase> {};

TEST_P(DescentTest, LevelRisesOrMilestoneReturnsToTheMap) {
  const DescentCase& c = GetParam();
  boot();
  record().char_ = 2;
  record().dunge = c.level;
  plat::room_goto("mazeroom");
  h.step(300);
  // Entering the dungeon wrote the slot. With it deleted, a file found at the end can only come
  // from the descent.
  ASSERT_TRUE(plat::save_file_delete("save_slot2.ini"));
  flow::descend(200, 300);
  // No step has run yet, so descend() itself changes the level and not the transition.
  EXPECT_EQ(record().dunge, c.level_after);
  // For a milestone this is zero steps: no transition is made and the map comes with the very next
  // step.
  h.step(c.steps - 1);
  EXPECT_EQ(plat::room_name(), "mazeroom");
  EXPECT_EQ(h.count<flow::obj_perehod_controll>(), c.steps > 1 ? 1 : 0);
  h.step();
  EXPECT_EQ(plat::room_name(), c.room);
  EXPECT_EQ(record().dunge, c.level_after);
  // A new level writes the slot with its number; a milestone writes nothing.
  const bool restarted = std::string(c.room) == "mazeroom";
  ASSERT_EQ(plat::save_file_exists("save_slot2.ini"), restarted);
  if (restarted) {
    plat::IniFile f;
    f.open("save_slot2.ini");
    // The fallback of -1 cannot be a level here, so a missing key fails instead of passing by
    // chance.
    EXPECT_EQ(f.read_real("progress", "dunge", -1), c.level_after);
  }
}

// The rule looks at the level being entered. From 5 the next would be 6, a milestone, so the hero
// goes to the map and stays at 5; 46 itself leads on to 47 as usual.
INSTANTIATE_TEST_SUITE_P(
    Milestones, DescentTest,
    ::testing::Values(DescentCase{1, "mazeroom", 2, 56}, DescentCase{4, "mazeroom", 5, 56},
                      DescentCase{5, "map", 5, 1}, DescentCase{6, "mazeroom", 7, 56},
                      DescentCase{14, "mazeroom", 15, 56}, DescentCase{15, "map", 15, 1},
                      DescentCase{30, "map", 30, 1}, DescentCase{45, "map", 45, 1},
                      DescentCase{46, "mazeroom", 47, 56}));

TEST_F(TransitionTest, LevelFiveIsEnteredAgainAfterTheMilestone) {
  boot();
  record().char_ = 2;
  record().dunge = 5;
  plat::room_goto("mazeroom");
  h.step(300);
  flow::descend(240, 400);
  h.step();
  ASSERT_EQ(plat::room_name(), "map");
  // The dungeon music plays on over the world map.
  EXPECT_EQ(plat::music_current(), plat::sound_find("snd_music_dungeon"));
  ASSERT_TRUE(plat::save_file_delete("save_slot2.ini"));
  // Unlike descend(), this leaves the level alone, so the dungeon opens at 5 again and the slot is
  // written with 5.
  flow::departure_create(240, 400);
  h.step(56);
  ASSERT_EQ(plat::room_name(), "mazeroom");
  plat::IniFile f;
  f.open("save_slot2.ini");
  EXPECT_EQ(f.read_real("progress", "dunge", -1), 5);
}

TEST_F(TransitionTest, QuittingTheDungeonWritesNothing) {
  boot();
  record().char_ = 2;
  plat::room_goto("mazeroom");
  h.step(300);
  // The slot holds the level's start; what happens after it is not saved.
  ASSERT_TRUE(plat::save_file_delete("save_slot2.ini"));
  // The gold is only in the live record, so a save on the way out would write a slot, and the
  // restart must drop the value.
  record().gold = 500;
  plat::game_restart();
  // Enough for the boot room's five steps and the change to the title.
  h.step(10);
  EXPECT_EQ(plat::room_name(), "menu");
  EXPECT_FALSE(plat::save_file_exists("save_slot2.ini"));
  EXPECT_EQ(record().gold, 0) << "the restart made a fresh record";
}

TEST_F(TransitionTest, MilestoneTableMatchesTheRule) {
  // The question is asked about the next level, so 6, 16, 31 and 46 answer for heroes standing on
  // 5, 15, 30 and 45.
  for (double level = 0; level <= 60; ++level) {
    const bool milestone = level == 6 || level == 16 || level == 31 || level == 46;
    EXPECT_EQ(flow::is_milestone(level), milestone) << level;
  }
}

}  // namespace
}  // namespace flowtest
