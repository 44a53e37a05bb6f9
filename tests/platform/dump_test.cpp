// The state dump that the scripted runner writes.
#include "platform/dump.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/runtime.hpp"
#include "support/harness.hpp"

namespace {

// Shows the three shapes a field can have: a single value, a grid with rows and columns, and a
// list whose column count is 0. The grid is passed as a pointer to its first number and read row
// by row, so inv[1,0] is the third number, 2.
class test_record : public plat::Kind<test_record> {
 public:
  static constexpr const char* kind_name = "test_record";
  double gold = 12.5;
  double inv[3][2] = {{0, 1}, {2, 3}, {4, 5}};
  double invset[2] = {-1, 7};
  void list_fields(std::vector<Field>& out) override {
    out.push_back({"gold", &gold});
    out.push_back({"inv", &inv[0][0], 3, 2});
    out.push_back({"invset", invset, 2, 0});
  }
};

class test_thing : public plat::Kind<test_thing> {
 public:
  static constexpr const char* kind_name = "test_thing";
  double hp = 3;
  void list_fields(std::vector<Field>& out) override { out.push_back({"hp", &hp}); }
};

TEST(Dump, WritesRoomStepFieldsGridsAndInstancesInThatOrder) {
  test::Harness h;
  // Sources are kept outside the harness, so those left by other tests are dropped first. The
  // clear at the end matters too: the source below refers to the local maze, which is gone after
  // this test.
  plat::dump_clear();
  double maze[2][2] = {{1, 2}, {4, 8}};
  plat::dump_register("maze", [&](std::vector<plat::DumpLine>& out) {
    plat::dump_grid(out, "maze", &maze[0][0], 2, 2);
  });
  plat::room_add({"boot", 480, 800, [] {
                    // The creation order fixes the ids, 1 for the thing and 2 for the record, and
                    // the instance lines follow it.
                    plat::instance_create<test_thing>(10,
                                                      20.5);  // made first, listed after the record
                    auto* rec = plat::instance_create<test_record>(0, 0);
                    rec->depth = -5;
                    rec->image_index = 2;
                  }});
  plat::runtime_start();
  h.step(2);
  // A deactivated instance stays in the dump, fields included. Only the last number of its
  // instance line changes, 0 instead of the record's 1; the numbers before it are x, y, depth and
  // image index.
  plat::instance_deactivate(plat::instance_find<test_thing>(0));
  const std::string want =
      "room boot\n"
      "step 2\n"
      "gold 12.5\n"
      "inv[0,0] 0\ninv[0,1] 1\ninv[1,0] 2\ninv[1,1] 3\ninv[2,0] 4\ninv[2,1] 5\n"
      "invset[0] -1\ninvset[1] 7\n"
      "test_thing.1.hp 3\n"
      "maze[0,0] 1\nmaze[0,1] 2\nmaze[1,0] 4\nmaze[1,1] 8\n"
      "instance test_thing 1 10 20.5 0 0 0\n"
      "instance test_record 2 0 0 -5 2 1\n";
  // The kind named here has its fields written first and without a prefix; the other instance's
  // field appears as test_thing.1.hp.
  EXPECT_EQ(plat::dump_text("test_record"), want);
  plat::dump_clear();
}

TEST(Dump, ReRegisteringReplacesTheSource) {
  test::Harness h;
  plat::dump_clear();
  plat::dump_register("grid", [](std::vector<plat::DumpLine>& out) { out.push_back({"a", 1}); });
  plat::dump_register("other", [](std::vector<plat::DumpLine>& out) { out.push_back({"b", 2}); });
  plat::dump_register("grid", [](std::vector<plat::DumpLine>& out) { out.push_back({"c", 3}); });
  std::string text = plat::dump_text();
  EXPECT_EQ(text.find("a 1"), std::string::npos);
  // If the "c 3" line were missing, find would return npos, the largest value, and the comparison
  // would fail as well.
  EXPECT_LT(text.find("c 3\n"), text.find("b 2\n"));  // keeps its first place
  plat::dump_unregister("grid");
  EXPECT_EQ(plat::dump_text().find("c 3"), std::string::npos);
  plat::dump_clear();
}

// The text is as short as it can be while strtod still returns the same double, so a third needs
// 16 digits. Negative zero loses its sign and still passes, because -0.0 equals 0.
TEST(Dump, NumbersReadBackExactly) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {5, "5"},        {-1, "-1"},     {0.1, "0.1"},           {-0.0, "0"},
      {1e20, "1e+20"}, {84.5, "84.5"}, {16777215, "16777215"}, {1.0 / 3, "0.3333333333333333"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::dump_number(c.value), c.text);
    EXPECT_EQ(std::strtod(plat::dump_number(c.value).c_str(), nullptr), c.value);
  }
}

}  // namespace
