/*
 * Gives each test a freshly reset game runtime with no window or audio device, a fixed random seed
 * and a temporary save folder. Building a Harness resets the global platform state and switches on
 * the sound, draw and particle logs; destroying it lifts the overrides and removes the folder.
 * Because that state is global, two harnesses must not be alive at once. Input helpers feed the
 * pointer and step advances the runtime, so a test sets up input, steps, then reads fields by name
 * or looks at the logs.
 */
#include "support/harness.hpp"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "flow/hooks.hpp"
#include "platform/assets.hpp"
#include "platform/draw.hpp"
#include "platform/ini.hpp"
#include "platform/particles.hpp"
#include "platform/platform_paths.hpp"
#include "platform/random.hpp"
#include "platform/sound.hpp"

namespace test {
namespace {

// Run by hand from any folder, without GAME_ASSETS, the tests still find the
// assets their build made (set before any test, and kept when already set).
const bool assets_located = [] {
  ::setenv("GAME_ASSETS", GAME_TEST_ASSETS, 0);
  return true;
}();

// The returned copy still points at the instance's own storage, which is how set can write through
// it. An unknown name throws, so a typing error fails the test.
plat::Instance::Field find_field(plat::Instance& inst, const std::string& name) {
  std::vector<plat::Instance::Field> fields;
  inst.list_fields(fields);
  for (const auto& f : fields)
    if (name == f.name) return f;
  throw std::out_of_range("no field " + name + " on " + plat::kind_name(inst.kind));
}

// Tables are stored row by row: with 4 columns, element (2, 1) is at 2 x 4 + 1 = 9. A single value
// ignores both indexes.
double* element(const plat::Instance::Field& f, int i, int j) {
  if (f.rows == 0) return f.value;
  int cols = f.cols > 0 ? f.cols : 1;
  if (i < 0 || i >= f.rows || j < 0 || j >= cols) throw std::out_of_range(f.name);
  return f.value + i * cols + j;
}

// Outside any harness too, the test binary and what it starts keep their
// saves in a folder of their own, gone at exit: never the player's.
struct ProcessSaveDir {
  std::filesystem::path dir;
  ProcessSaveDir()
      : dir(std::filesystem::temp_directory_path() / ("game-tests-" + std::to_string(::getpid()))) {
    ::setenv("GAME_SAVE_DIR", dir.c_str(), 1);
  }
  ~ProcessSaveDir() {
    // The error code form does not throw on a failed removal, which would end the program inside a
    // destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};
const ProcessSaveDir process_save_dir;

}  // namespace

Harness::Harness(std::uint64_t seed_value) {
  // The game's own wiring between its folders, as the game sets it at start.
  flow::install_hooks();
  plat::runtime_reset();
  plat::render_set_backend(nullptr);
  plat::audio_set_backend(nullptr);
  plat::sound_reset();
  plat::sound_log_enable(true);
  plat::draw_log_enable(true);
  plat::draw_log_clear();
  plat::draw_reset_state();
  plat::particle_log_enable(true);
  plat::particle_log_clear();
  plat::ini_interrupt_writes(false);
  plat::random_script_clear();
  // The process id separates test programs running side by side, and the counter separates
  // harnesses within one. Clearing the folder first removes leftovers of an earlier process with
  // the same id.
  static int counter = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("game-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  save_dir_ = dir.string();
  plat::save_dir_override(save_dir_);
  seed(seed_value);
}

Harness::~Harness() {
  // The runtime goes first, while saves still lead to the temporary folder; the folder itself is
  // removed last.
  plat::runtime_reset();
  plat::save_dir_override("");
  plat::random_pin(false);
  plat::random_script_clear();
  plat::ini_interrupt_writes(false);
  std::error_code ec;
  std::filesystem::remove_all(save_dir_, ec);
}

void Harness::seed(std::uint64_t seed_value) {
  plat::random_pin(true, seed_value);
  plat::random_set_seed(seed_value);
}

bool Harness::load_assets() {
  std::string error;
  return plat::assets_load(plat::assets_default_dir(), error);
}

// had_ is read before the catalogue changes, since the destructor uses it to decide whether to
// load the default assets again.
CatalogueScope::CatalogueScope(With with) : had_(plat::sprite_count() > 0) {
  std::string error;
  if (with == With::built)
    loaded_ = plat::assets_load(plat::assets_default_dir(), error);
  else
    plat::assets_clear();
}

CatalogueScope::~CatalogueScope() {
  plat::assets_clear();
  std::string error;
  if (had_) plat::assets_load(plat::assets_default_dir(), error);
}

void Harness::press(double vx, double vy) {
  plat::pointer_press(vx, vy);
  held_ = true;
}

void Harness::release(double vx, double vy) {
  plat::pointer_release(vx, vy);
  held_ = false;
}

void Harness::hold(double vx, double vy) {
  // Only the first call presses; later ones move the pointer until a release clears held_.
  if (!held_)
    press(vx, vy);
  else
    plat::pointer_move(vx, vy);
}

void Harness::tap(double vx, double vy) {
  press(vx, vy);
  // Press and release fall into separate steps, so a tap takes two steps of game time.
  step();
  release(vx, vy);
  step();
}

void Harness::press_room(double rx, double ry) {
  // Room positions become view positions by subtracting the rounded down corner: with the view at
  // 10.7, room x 50 is pressed at 40.
  press(rx - std::floor(plat::view(0).x), ry - std::floor(plat::view(0).y));
}

void Harness::release_room(double rx, double ry) {
  release(rx - std::floor(plat::view(0).x), ry - std::floor(plat::view(0).y));
}

void Harness::step(int n) {
  for (int i = 0; i < n; ++i) plat::runtime_step();
}

// The pointers belong to the runtime and should not be kept across a step that may destroy
// instances.
std::vector<plat::Instance*> Harness::all(plat::KindId kind, bool include_inactive) const {
  std::vector<plat::Instance*> out;
  for (plat::Instance* inst : plat::instances_all())
    if (plat::kind_is(inst->kind, kind) && (include_inactive || inst->active)) out.push_back(inst);
  return out;
}

int Harness::count(plat::KindId kind, bool include_inactive) const {
  return static_cast<int>(all(kind, include_inactive).size());
}

bool Harness::has_field(plat::Instance& inst, const std::string& name) const {
  std::vector<plat::Instance::Field> fields;
  inst.list_fields(fields);
  for (const auto& f : fields)
    if (name == f.name) return true;
  return false;
}

double Harness::get(plat::Instance& inst, const std::string& name, int i, int j) const {
  return *element(find_field(inst, name), i, j);
}

void Harness::set(plat::Instance& inst, const std::string& name, double value, int i, int j) {
  *element(find_field(inst, name), i, j) = value;
}

int sound_plays(const char* name) {
  const int id = plat::sound_find(name);
  int n = 0;
  for (const plat::SoundCall& c : plat::sound_log())
    n += c.type == plat::SoundCall::play && c.sound == id;
  return n;
}

}  // namespace test
