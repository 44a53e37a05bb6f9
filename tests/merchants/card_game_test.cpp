// The card table: its opening and deal, the stake and its buttons, the
// release guard, the turns of the player and the house with their timing,
// the settlement's gold, the house's pick, and what closing forfeits.
#include <array>
#include <limits>

#include "merchant_fixture.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/sound.hpp"
#include "ui/modal.hpp"
#include "ui/obj_black.hpp"

using namespace merchants;
using merchants_test::MerchantTest;

class CardGame : public MerchantTest {
 protected:
  template <class Pred>
  int steps_until(Pred&& pred, int limit = 200) {
    return h.step_until(pred, limit);
  }
  void stake(int coins) {
    for (int i = 0; i < coins; ++i) raise();
  }
  int losing() const {
    for (obj_karta* c : cards())
      if (c && c->dead == 1) return static_cast<int>(c->n);
    return -1;
  }
  int safe_face_down() const {
    for (obj_karta* c : cards())
      if (c && c->dead == 0 && c->go == 0) return static_cast<int>(c->n);
    return -1;
  }
  // The frames the stake buttons are drawn with: raise, lower.
  std::pair<int, int> button_frames() {
    plat::draw_log_clear();
    h.step();
    int raise_f = -1, lower_f = -1;
    for (const plat::DrawCall& c : plat::draw_log()) {
      if (c.type != plat::DrawKind::sprite) continue;
      if (c.sheet == plat::sprite_find("spr_gui_raise")) raise_f = c.frame;
      if (c.sheet == plat::sprite_find("spr_gui_reduce")) lower_f = c.frame;
    }
    return {raise_f, lower_f};
  }
  // The player turns card i; runs until the losing card has come up (true)
  // or it is the player's turn again.
  bool turn(int i) {
    press_card(i);
    steps_until(
        [&] {
          return cards()[static_cast<size_t>(losing())]->alarm[1] > 0 ||
                 (table()->hod == hod_player_to_turn && table()->game == 1);
        },
        400);
    return cards()[static_cast<size_t>(losing())]->alarm[1] > 0;
  }
  // Plays safe cards while there are any; true when the house turned the
  // losing card. Runs through the settlement.
  bool play_hand() {
    while (!turn(safe_face_down() >= 0 ? safe_face_down() : losing())) {
    }
    const bool house = table()->hod == hod_house_turning;
    steps_until([&] { return table()->game == 0; });
    return house;
  }
};

TEST_F(CardGame, OpensThenDealsFiveCardsFiveStepsLater) {
  press_merchant(*merchant(kind_card_player));
  obj_gui_karti* t = table();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->hod, hod_no_stake);
  EXPECT_EQ(t->stavka, 0);
  EXPECT_EQ(t->p, 0);
  EXPECT_EQ(t->k, 4);
  EXPECT_GE(t->dead, 0);
  EXPECT_LE(t->dead, 4);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(t->mas[i], -1);
  EXPECT_EQ(h.first<ui::obj_black>()->depth, ui::dimmer_depth_window);
  EXPECT_EQ(hero()->go, 1);
  h.step(4);
  EXPECT_EQ(h.count<obj_karta>(), 0);
  h.step();
  ASSERT_EQ(h.count<obj_karta>(), 5) << "the deal, 5 steps after the opening";
  EXPECT_EQ(t->p, 1);
  int losing_cards = 0;
  for (int i = 0; i < 5; ++i) {
    obj_karta* c = cards()[static_cast<size_t>(i)];
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->x, plat::view(0).x + 78 + 80 * i);
    EXPECT_EQ(c->y, plat::view(0).y + 510);
    EXPECT_EQ(t->mas[i], static_cast<double>(c->id));
    EXPECT_EQ(t->mas2[i], static_cast<double>(c->id));
    EXPECT_EQ(c->dead, i == t->dead ? 1 : 0);
    EXPECT_LT(c->depth, t->depth);
    losing_cards += c->dead == 1;
  }
  EXPECT_EQ(losing_cards, 1);
}

TEST_F(CardGame, StakeComesOutOfTheGoldAndGoesBack) {
  struct Case {
    const char* name;
    double gold;
    int raises, lowers;
    double stake, gold_after, hod;
    std::pair<int, int> frames;
  };
  const Case cases[] = {
      {"no gold", 0, 1, 0, 0, 0, hod_no_stake, {1, 1}},
      {"three up, three down", 20, 3, 3, 0, 20, hod_player_to_turn, {0, 1}},
      {"lower at 0", 20, 0, 2, 0, 20, hod_no_stake, {0, 1}},
      {"up to the cap", 150, 101, 0, 99, 51, hod_player_to_turn, {1, 0}},
      {"half a coin", 0.5, 1, 0, 0, 0.5, hod_no_stake, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::runtime_reset();
    SetUp();
    rec()->gold = c.gold;
    open_table();
    plat::sound_log_clear();
    stake(c.raises);
    for (int i = 0; i < c.lowers; ++i) lower();
    EXPECT_EQ(sounds_of("snd_click"), c.raises + c.lowers) << "every release clicks";
    EXPECT_EQ(table()->stavka, c.stake);
    EXPECT_EQ(rec()->gold, c.gold_after);
    EXPECT_EQ(table()->hod, c.hod);
    EXPECT_EQ(button_frames(), c.frames);
  }
}

TEST_F(CardGame, NoCardTurnsWithoutAStake) {
  open_table();
  stake(2);
  lower();
  lower();
  press_card(0);
  h.step(60);
  for (obj_karta* c : cards()) EXPECT_EQ(c->go, 0);
  EXPECT_EQ(table()->game, 0);
}

// Releases act only after a press on the table that came after the deal.
TEST_F(CardGame, ReleaseGuard) {
  press_merchant(*merchant(kind_card_player));
  h.step();  // the release of the opening tap has been handled
  EXPECT_EQ(table()->p, 0);
  h.press(110, 393);
  h.step();
  EXPECT_EQ(table()->p, 2);
  h.step(4);  // the deal sets the guard back
  h.release(110, 393);
  h.step();
  EXPECT_EQ(table()->stavka, 0) << "a press from before the deal";
  raise();
  EXPECT_EQ(table()->stavka, 1);
  EXPECT_EQ(rec()->gold, 99);
}

TEST_F(CardGame, LostHandTimeline) {
  open_table();
  stake(10);
  const int loser = losing();
  press_card(loser);
  EXPECT_EQ(table()->hod, hod_player_turning);
  EXPECT_EQ(table()->game, 1);
  EXPECT_EQ(rec()->gold, 90);
  // press_card stepped once after the press: the back falls from step 5.
  obj_karta* c = cards()[static_cast<size_t>(loser)];
  h.step(4);
  EXPECT_EQ(c->image_xscale, 1);
  h.step();
  EXPECT_NEAR(c->image_xscale, 0.9, 1e-12);
  h.step(18);
  EXPECT_EQ(c->image_xscale, 0) << "the back is gone at step 23";
  EXPECT_EQ(c->ixs, 0);
  h.step(20);
  EXPECT_EQ(c->ixs, 1) << "the face is whole at step 43";
  // The stake buttons are deaf while the hand runs.
  plat::sound_log_clear();
  raise();  // steps 44 and 45: the turn ends
  EXPECT_EQ(sounds_of("snd_click"), 0);
  EXPECT_EQ(table()->stavka, 10);
  EXPECT_EQ(c->alarm[1], 10);
  EXPECT_EQ(table()->hod, hod_player_turning);
  h.step(9);
  EXPECT_EQ(table()->game, 1);
  h.step();
  EXPECT_EQ(table()->game, 0) << "settled 10 steps after the card came up";
  EXPECT_EQ(table()->stavka, 0);
  EXPECT_EQ(table()->hod, hod_player_to_turn);
  EXPECT_EQ(rec()->gold, 90);
  int losing_cards = 0;
  for (obj_karta* k : cards()) {
    EXPECT_EQ(k->go, 0);
    EXPECT_EQ(k->image_xscale, 1);
    losing_cards += k->dead == 1;
  }
  EXPECT_EQ(losing_cards, 1);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(table()->mas[i], table()->mas2[i]);
}

TEST_F(CardGame, HousePicksThirtyStepsAfterTheSafeCardAndTurnsIt) {
  open_table();
  stake(3);
  const int first = safe_face_down();
  press_card(first);
  EXPECT_EQ(steps_until([&] { return table()->hod == hod_house_to_pick; }), 45);
  EXPECT_EQ(table()->mas[first], 0);
  EXPECT_EQ(button_frames(), (std::pair<int, int>{1, 1})) << "grey while the hand runs";
  EXPECT_EQ(steps_until([&] { return table()->hod == hod_house_turning; }), 29)
      << "30 steps after the card came up, one of them spent drawing";
  const int v = static_cast<int>(table()->vibor);
  EXPECT_NE(v, first) << "never a face-up card";
  EXPECT_EQ(cards()[static_cast<size_t>(v)]->go, 1);
  if (v != losing()) {
    EXPECT_EQ(steps_until([&] { return table()->hod == hod_player_to_turn; }), 45);
    EXPECT_EQ(table()->game, 1) << "the player must turn again";
    EXPECT_EQ(button_frames(), (std::pair<int, int>{1, 1}));
  }
}

// The house's card takes the same 45 steps as the player's, counted from its
// pick; on the losing card the settlement follows 10 steps later, at 55.
TEST_F(CardGame, HouseTurnEndsFortyFiveStepsAfterItsPickAndSettlesAtFiftyFive) {
  bool safe_seen = false, losing_seen = false;
  for (std::uint64_t seed = 1; seed <= 40 && !(safe_seen && losing_seen); ++seed) {
    h.seed(seed);
    plat::runtime_reset();
    SetUp();
    open_table();
    stake(1);
    press_card(safe_face_down());
    steps_until([&] { return table()->hod == hod_house_turning; });
    obj_karta* c = cards()[static_cast<size_t>(table()->vibor)];
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    if (c->dead == 1) {
      losing_seen = true;
      EXPECT_EQ(steps_until([&] { return c->alarm[1] > 0; }), 45) << "the turn ends";
      EXPECT_EQ(steps_until([&] { return table()->game == 0; }), 10) << "settled at 55";
      EXPECT_EQ(rec()->gold, 101);
    } else {
      safe_seen = true;
      EXPECT_EQ(steps_until([&] { return table()->hod == hod_player_to_turn; }), 45);
    }
  }
  EXPECT_TRUE(safe_seen);
  EXPECT_TRUE(losing_seen);
}

TEST_F(CardGame, WonHandPaysTwiceTheStake) {
  int won = 0, lost = 0;
  for (std::uint64_t seed = 1; seed <= 30 && !(won && lost); ++seed) {
    h.seed(seed);
    plat::runtime_reset();
    SetUp();
    open_table();
    stake(10);
    const bool house_lost = play_hand();
    EXPECT_EQ(table()->stavka, 0);
    EXPECT_EQ(rec()->gold, house_lost ? 110 : 90) << "seed " << seed;
    (house_lost ? won : lost) += 1;
  }
  EXPECT_GT(won, 0);
  EXPECT_GT(lost, 0);
}

// With the losing card the last face-down one, the player's third turn
// turns it: the hand cannot end without a loser.
TEST_F(CardGame, TheLastCardIsThePlayers) {
  int seen = 0;
  for (std::uint64_t seed = 1; seed <= 40 && seen < 2; ++seed) {
    h.seed(seed);
    plat::runtime_reset();
    SetUp();
    open_table();
    stake(1);
    if (turn(safe_face_down()) || turn(safe_face_down())) continue;
    EXPECT_EQ(safe_face_down(), -1) << "seed " << seed;
    EXPECT_TRUE(turn(losing()));
    EXPECT_EQ(table()->hod, hod_player_turning);
    steps_until([&] { return table()->game == 0; });
    EXPECT_EQ(rec()->gold, 99);
    ++seen;
  }
  EXPECT_EQ(seen, 2);
}

// The house draws uniformly among the cards still face-down.
TEST_F(CardGame, HousePicksUniformlyAmongTheFaceDownCards) {
  std::array<int, 4> by_rank{};  // the pick's place among the four left
  for (std::uint64_t seed = 1; seed <= 160; ++seed) {
    h.seed(seed);
    plat::runtime_reset();
    SetUp();
    open_table();
    stake(1);
    const int first = safe_face_down();
    press_card(first);
    steps_until([&] { return table()->hod == hod_house_turning; });
    const int v = static_cast<int>(table()->vibor);
    ASSERT_NE(v, first);
    ++by_rank[static_cast<size_t>(v < first ? v : v - 1)];
  }
  for (int r = 0; r < 4; ++r) EXPECT_NEAR(by_rank[static_cast<size_t>(r)], 40, 18) << r;
}

TEST_F(CardGame, ClosingForfeitsWhatLiesOnTheTable) {
  // A stake before any card turned.
  open_table();
  stake(7);
  close_table();
  EXPECT_EQ(table(), nullptr);
  EXPECT_EQ(h.count<obj_karta>(), 0);
  EXPECT_EQ(h.count<ui::obj_black>(), 0);
  EXPECT_EQ(ctrl()->alarm[1], 5);
  EXPECT_EQ(rec()->gold, 93);

  // A win still unpaid: the house's losing card up, the settlement pending.
  for (std::uint64_t seed = 1; seed <= 30; ++seed) {
    h.seed(seed);
    plat::runtime_reset();
    SetUp();
    open_table();
    stake(10);
    press_card(safe_face_down());
    steps_until([&] { return table()->hod == hod_house_turning; });
    if (table()->vibor != losing()) continue;
    steps_until([&] { return cards()[static_cast<size_t>(losing())]->alarm[1] > 0; });
    close_table();
    h.step(20);
    EXPECT_EQ(rec()->gold, 90) << "nothing paid";
    return;
  }
  FAIL() << "no seed where the house turned the losing card first";
}

TEST_F(CardGame, ANewOpeningStartsAfresh) {
  open_table();
  stake(4);
  close_table();
  h.step(6);
  obj_shop* m = h.first<obj_shop>();
  press_merchant(*m);
  EXPECT_EQ(table()->stavka, 0);
  EXPECT_EQ(table()->hod, hod_no_stake);
}
