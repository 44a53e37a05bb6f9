// Tab-separated tables as the data files and the asset catalogue hold them:
// one row a line, its cells split at tabs (a tab at the end leaves an empty
// last cell), blank lines and '#' comments passed over, a carriage return
// before the line end dropped. Header-only, so the asset tools share it.
#pragma once

#include <istream>
#include <sstream>
#include <string>
#include <vector>

namespace plat {

inline std::vector<std::string> split_cells(const std::string& s, char sep = '\t') {
  std::vector<std::string> out;
  std::string cell;
  std::istringstream in(s);
  while (std::getline(in, cell, sep)) out.push_back(cell);
  if (!s.empty() && s.back() == sep) out.emplace_back();
  return out;
}

// Calls row(cells, line_no) for every row, line numbers from 1; stops with
// false at the first row that answers false.
template <class Fn>
bool for_each_tsv_row(std::istream& in, Fn&& row) {
  std::string line;
  int line_no = 0;
  while (std::getline(in, line)) {
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (!row(split_cells(line), line_no)) return false;
  }
  return true;
}

}  // namespace plat
