// The grammar of a stat text, read back for the tests: stat items
// ("AG: -2") joined by "; ", then '#' and a property with its level
// suffix, or a property alone. Each item kind's design has its own words.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace catalogue_test {

struct StatItem {
  std::string label;
  int amount;
};
struct StatText {
  std::vector<StatItem> items;
  std::string wording;  // "" none
  std::string suffix;   // " (1lv)", " (2lv)" or ""
};
// nullopt when the text breaks the grammar.
std::optional<StatText> parse_stats(const std::string& text);

// A stat label: the record field its bonus goes to and its Russian form.
struct Label {
  const char* en;
  const char* ru;
  const char* field;
};
// A property wording: its Russian form and the special property code.
struct Wording {
  const char* en;
  const char* ru;
  int code;
};
// The words of weapons, armor, helmets, amulets and rings.
const std::vector<Label>& equipment_labels();
const std::vector<Wording>& equipment_wordings();
// The gloves' own words.
const std::vector<Label>& gloves_labels();
const std::vector<Wording>& gloves_wordings();

const Label* find_label(const std::vector<Label>& labels, const std::string& en);
const Wording* find_wording(const std::vector<Wording>& wordings, const std::string& en);

// The Russian text a stat text becomes by swapping its words; nullopt when
// a word is not in the lists.
std::optional<std::string> russian_of(const std::string& en, const std::vector<Label>& labels,
                                      const std::vector<Wording>& wordings);

}  // namespace catalogue_test
