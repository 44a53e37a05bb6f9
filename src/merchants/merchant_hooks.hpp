// What the merchants need of the level they stand on: the path grid, the
// location map, the walls, the hero and the level controller's two values.
// The dungeon sets these entries at start-up; an entry left empty does
// nothing (and answers no, or none).
#pragma once

#include "platform/instance.hpp"

namespace merchants {

struct MerchantHooks {
  // The path grid: block the cells under an instance's box.
  void (*block_cell)(plat::Instance&) = nullptr;
  // The location map cell of an instance standing on a tile centre (x, y).
  void (*mark_map)(double x, double y, double code) = nullptr;
  // The wall re-tiling around a tile centre: the walls of the eight tiles
  // around it give way to floor (border walls stay), then every wall of the
  // level takes its frame afresh.
  void (*open_walls_around)(double x, double y) = nullptr;
  // The hero, nullptr when none; look it up each time.
  plat::Instance* (*hero)() = nullptr;
  // The hero fights an enemy next to him.
  bool (*hero_fighting)() = nullptr;
  // The hero's walk ends on the centre of the tile he stands on.
  void (*halt_hero)() = nullptr;
  // The dungeon level number copied at the level build.
  double (*level_number)() = nullptr;
  // The level's flag of a card player, weaponsmith or alchemist placed;
  // nullptr without a level controller.
  double* (*special_placed)() = nullptr;
};
MerchantHooks& merchant_hooks();

}  // namespace merchants
