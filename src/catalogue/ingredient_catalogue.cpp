// Ingredients: one sheet (spr_craft), keyed by the ingredient id alone, and
// one description line for all of them.
#include "catalogue/item_catalogue.hpp"

namespace catalogue {
namespace {

// clang-format off
constexpr IngredientRow rows[] = {
    // id, English name, Russian name
    {0,  "Iron ore",       "Железная руда"},
    {1,  "Golden ore",     "Золотая руда"},
    {2,  "Amethyst ore",   "Аметистовая руда"},
    {3,  "Garnet ore",     "Гранатовая руда"},
    {4,  "Sapphire ore",   "Сапфировая руда"},
    {5,  "Bone",           "Кость"},
    {6,  "Amanita",        "Мухомор"},
    {7,  "Pale mushroom",  "Бледный гриб"},
    {8,  "Night mushroom", "Ночной гриб"},
    {9,  "Scarlet flower", "Алый цветок"},
    {10, "Blue flower",    "Синий цветок"},
    {11, "Chicken paw",    "Куриная лапа"},
};
// clang-format on

}  // namespace

const char* const ingredient_line_en = "Ingredient for making items";
const char* const ingredient_line_ru = "Ингредиент для создания предметов";

std::span<const IngredientRow> ingredient_rows() { return rows; }

}  // namespace catalogue
