// The description of a shop ware: its name and stat line. Potions have the
// shop's own English texts; equipment shows the catalogue's row of its
// first-tier item key in the record's language, as its tooltip does.
#pragma once

#include <optional>
#include <string_view>

namespace merchants {

struct WareText {
  std::string_view name;
  std::string_view stats;  // '#' breaks it into two lines
  bool two_lines;
};

// Nothing for a sold ware or a ware type and id without a row.
std::optional<WareText> ware_text(double ware_type, double id, double lang);

// Draws the description of ware (type, id) in the description area of the
// shop window anchored at (ax, ay): nothing when it has no row.
void draw_ware_text(double ax, double ay, double ware_type, double id, double lang);

}  // namespace merchants
