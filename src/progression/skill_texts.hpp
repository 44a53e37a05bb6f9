// Titles and descriptions of the tree's nodes, by hero class and node type,
// with the level and mana cost worked out from the node level.
#pragma once

#include <string>

namespace progression {

struct SkillText {
  std::string title, description;
};

// The texts of node type 1..16 for hero class 1..4 at node level `level`;
// false, with nothing written, for any other class or type.
bool skill_text(int hero_class, int type, int level, SkillText& out);

// Fills a text pattern: "{L}" is the level, "{L+1}" one more, "{10L}" ten
// times it; everything else is copied as it stands.
std::string fill_pattern(const char* pattern, int level);

}  // namespace progression
