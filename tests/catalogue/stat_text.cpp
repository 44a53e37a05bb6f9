/*
 * Takes a stat text apart into labelled amounts and a property, and puts it together again with
 * Russian words. parse_stats does the splitting and knows only the grammar; whether a label or
 * wording exists is settled afterwards by find_label and find_wording on one of the word tables.
 * russian_of chains the two steps and gives up at the first word it can't find. The tables are
 * function-local statics, so pointers into them stay valid between calls.
 */
#include "stat_text.hpp"

#include <regex>

namespace catalogue_test {
namespace {

// Each begins with its space, so the wording that remains after the cut has none at its end and
// matches the tables.
const std::vector<std::string> suffixes = {" (1lv)", " (2lv)"};

// Gives one piece more than there are separators: "AR: +30; DR: +5" makes two, and an empty string
// makes one empty piece, so out[0] always exists. The separator must not be empty, or the search
// would never move on.
std::vector<std::string> split(const std::string& s, const std::string& sep) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = s.find(sep, from)) != std::string::npos; from = at + sep.size())
    out.push_back(s.substr(from, at - from));
  out.push_back(s.substr(from));
  return out;
}

// The whole piece has to match and the sign is required: "AG: -2" gives {"AG", -2}, while "AG: 2"
// gives nullopt. The label class only excludes a few characters, so the bytes of Cyrillic labels
// pass. A number too large for int makes stoi throw.
std::optional<StatItem> parse_item(const std::string& s) {
  static const std::regex item(R"(([^ :;#]+): ([+-])([0-9]+))");
  std::smatch m;
  if (!std::regex_match(s, m, item)) return std::nullopt;
  const int n = std::stoi(m[3]);
  return StatItem{m[1], m[2] == "-" ? -n : n};
}

// "Protection from undead (2lv)" becomes the wording "Protection from undead" and the suffix "
// (2lv)". A property without a known suffix stays whole, and so does a text that is nothing but a
// suffix, because of the strict size comparison.
void split_property(const std::string& p, StatText& out) {
  out.wording = p;
  for (const std::string& s : suffixes)
    if (p.size() > s.size() && p.compare(p.size() - s.size(), s.size(), s) == 0) {
      out.wording = p.substr(0, p.size() - s.size());
      out.suffix = s;
    }
}

}  // namespace

std::optional<StatText> parse_stats(const std::string& text) {
  StatText out;
  const std::vector<std::string> lines = split(text, "#");
  // Only one '#' is allowed, as it separates the stat items from the single property.
  if (lines.size() > 2 || text.empty()) return std::nullopt;
  // Without a '#', the first piece decides: if it isn't a stat item, the whole text counts as a
  // property. A misspelt first item therefore comes back as a wording, and only the lookup in
  // find_wording rejects it.
  const bool property_alone = lines.size() == 1 && !parse_item(split(text, "; ")[0]);
  if (property_alone) {
    split_property(text, out);
    return out;
  }
  // From here on every piece must be a stat item; one bad piece rejects the whole text.
  for (const std::string& s : split(lines[0], "; ")) {
    auto item = parse_item(s);
    if (!item) return std::nullopt;
    out.items.push_back(*item);
  }
  if (lines.size() == 2) split_property(lines[1], out);
  return out;
}

// clang-format off
const std::vector<Label>& equipment_labels() {
  // Several English labels may share a field, as RS and RE do. The lookup compares bytes, so a
  // label in Cyrillic letters needs an entry of its own even though it looks like the Latin one.
  static const std::vector<Label> t = {
      {"AT", "АТ", "atk"}, {"AR", "БР", "brn"}, {"ST", "СЛ", "atp"}, {"DR", "ЗЩ", "dfp"},
      {"AG", "ЛВ", "agp"}, {"IN", "ИН", "inp"}, {"RS", "СП", "rep"}, {"EN", "ЭН", "enp"},
      // Two armor rows write resistance this way.
      {"RE", "СП", "rep"},
      // One weapon writes its attack label in Cyrillic in English too.
      {"АТ", "АТ", "atk"},
  };
  return t;
}

const std::vector<Wording>& equipment_wordings() {
  // Codes repeat where two wordings mean the same property: "Chance of poisoning" and "Poison
  // damage" both give 7. The English side is matched exactly, capitals included.
  static const std::vector<Wording> t = {
      {"Chance to pull health",           "Шанс вытянуть здоровье",      1},
      {"Double damage",                   "Двойной урон",                3},
      {"Chance of stun",                  "Шанс оглушения",              4},
      {"Fire damage",                     "Урон огнём",                  6},
      {"Chance of poisoning",             "Шанс отравления",             7},
      {"Poison damage",                   "Урон ядом",                   7},
      {"Cold damage",                     "Урон холодом",                8},
      {"Potions stronger",                "Зелья сильнее",               10},
      {"Against undead",                  "Против нежити",               12},
      {"Protection from fire",            "Защита от огня",              13},
      {"Fire protection",                 "Защита от огня",              13},
      {"Protection from poison",          "Защита от яда",               14},
      {"Protection from cold",            "Защита от холода",            15},
      {"Protection from water",           "Защита от воды",              16},
      {"Protection from undead",          "Защита от нежити",            17},
      {"Larger radius lighting",          "Больший радиус освещения",    23},
      {"Protection from physical damage", "Защита от физического урона", 24},
      {"Additional damage",               "Дополнительный урон",         25},
      {"Goods cheaper",                   "Товары дешевле",              26},
      {"Regeneration health",             "Регенерация здоровья",        27},
      {"Protection from Stun",            "Защита от оглушеня",          29},
      {"Damage electricity",              "Урон электричеством",         30},
      // One amulet begins this wording with a Cyrillic letter.
      {"\u0421hance to pull health",      "Шанс вытянуть здоровье",      1},
  };
  return t;
}

const std::vector<Label>& gloves_labels() {
  static const std::vector<Label> t = {
      {"AR", "БР", "brn"}, {"ST", "СЛ", "atp"}, {"DR", "ЗЩ", "dfp"}, {"EN", "ЭН", "enp"},
      {"IN", "ИН", "inp"}, {"AG", "ЛВ", "agp"}, {"RS", "СП", "rep"}, {"AT", "АТ", "atk"},
  };
  return t;
}

const std::vector<Wording>& gloves_wordings() {
  // Kept apart from the equipment list because the words differ for the same code: code 8 is
  // "Frost damage" here and "Cold damage" there.
  static const std::vector<Wording> t = {
      {"Protection from fire",            "Защита от огня",              13},
      {"Poison damage",                   "Урон ядом",                   7},
      {"Frost damage",                    "Урон холодом",                8},
      {"Protection from Stun",            "Защита от оглушения",         29},
      {"Protection from undead",          "Защита от нежити",            17},
      {"Protection from poison",          "Защита от яда",               14},
      {"Protection from cold",            "Защита от холода",            15},
      {"Fire damage",                     "Урон огнём",                  6},
      {"Protection from physical damage", "Защита от физического урона", 24},
  };
  return t;
}
// clang-format on

const Label* find_label(const std::vector<Label>& labels, const std::string& en) {
  // en is a std::string, so == compares the characters and not the pointers. The first match wins,
  // and the result points into the caller's vector, which must outlive it.
  for (const Label& l : labels)
    if (en == l.en) return &l;
  return nullptr;
}

const Wording* find_wording(const std::vector<Wording>& wordings, const std::string& en) {
  for (const Wording& w : wordings)
    if (en == w.en) return &w;
  return nullptr;
}

// "DR: +2#Protection from undead (2lv)" becomes "ЗЩ: +2#Защита от нежити (2lv)": the words are
// swapped, while numbers, separators and suffix are kept.
std::optional<std::string> russian_of(const std::string& en, const std::vector<Label>& labels,
                                      const std::vector<Wording>& wordings) {
  auto parsed = parse_stats(en);
  if (!parsed) return std::nullopt;
  std::string out;
  for (size_t i = 0; i < parsed->items.size(); ++i) {
    const Label* l = find_label(labels, parsed->items[i].label);
    if (!l) return std::nullopt;
    const int n = parsed->items[i].amount;
    // The sign is written by hand because to_string adds no plus; the amount then follows without
    // its own minus. Every item but the first is preceded by "; ".
    out += (i ? "; " : "") + std::string(l->ru) + ": " + (n < 0 ? "-" : "+") +
           std::to_string(n < 0 ? -n : n);
  }
  if (!parsed->wording.empty()) {
    const Wording* w = find_wording(wordings, parsed->wording);
    if (!w) return std::nullopt;
    // The '#' is written only after stat items, so a property alone comes out without one. The
    // suffix is the same in both languages and is copied.
    out += (parsed->items.empty() ? "" : "#") + std::string(w->ru) + parsed->suffix;
  }
  return out;
}

}  // namespace catalogue_test
