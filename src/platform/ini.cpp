/*
 * Holds a file's sections and keys as text in memory between open or create and close, turning
 * them into numbers only in read_real and write_real. The disk is read in open and written in
 * close, so changes are lost unless close runs. order_ lists each name in sections_ once, and code
 * that adds a section must update both. The free functions resolve names against the same save
 * folder.
 */
#include "platform/ini.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/platform_paths.hpp"

namespace plat {
namespace {

bool interrupt_writes = false;

std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

}  // namespace

void ini_interrupt_writes(bool on) { interrupt_writes = on; }

std::string save_file_path(const std::string& name) {
  return (std::filesystem::path(save_dir()) / name).string();
}

bool save_file_exists(const std::string& name) {
  std::error_code ec;
  return std::filesystem::is_regular_file(save_file_path(name), ec);
}

bool save_file_delete(const std::string& name) {
  std::error_code ec;
  return std::filesystem::remove(save_file_path(name), ec);
}

bool save_file_rename(const std::string& from, const std::string& to) {
  std::error_code ec;
  // A filesystem rename can replace an existing target, so a taken name is refused first.
  if (!save_file_exists(from) || std::filesystem::exists(save_file_path(to), ec)) return false;
  std::filesystem::rename(save_file_path(from), save_file_path(to), ec);
  return !ec;
}

std::string IniFile::format_real(double value) {
  if (!std::isfinite(value)) value = 0;
  if (value == 0) value = 0;  // no "-0"
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, res.ptr);
}

bool IniFile::parse_real(const std::string& text, double& out) {
  std::string t = trim(text);
  // A number in quotes is accepted; a lone quote mark stays and fails the parse below.
  if (!t.empty() && t[0] == '"' && t.size() >= 2 && t.back() == '"') t = t.substr(1, t.size() - 2);
  // from_chars does not take a leading plus sign.
  if (!t.empty() && t[0] == '+') t.erase(0, 1);
  if (t.empty()) return false;
  double v = 0;
  auto res = std::from_chars(t.data(), t.data() + t.size(), v);
  // The whole text must be consumed, so 12px fails instead of reading as 12, and out is set only
  // on success.
  if (res.ec != std::errc() || res.ptr != t.data() + t.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool IniFile::create(const std::string& name) {
  sections_.clear();
  order_.clear();
  path_ = save_file_path(name);
  open_ = true;
  dirty_ = true;  // an empty file replaces what is there
  return true;
}

bool IniFile::open(const std::string& name) {
  create(name);
  // create set the flag; clearing it lets close skip the write when nothing but reads followed.
  dirty_ = false;
  std::ifstream in(path_, std::ios::binary);
  if (!in) return true;
  std::string line, section;
  while (std::getline(in, line)) {
    line = trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      size_t end = line.find(']');
      if (end == std::string::npos) continue;
      section = trim(line.substr(1, end - 1));
      if (!sections_.count(section)) order_.push_back(section);
      // Indexing makes the entry, so a header without keys still exists; a repeated header
      // continues the earlier section.
      sections_[section];
      continue;
    }
    size_t eq = line.find('=');
    if (eq == std::string::npos) continue;  // a broken line is skipped, not fatal
    std::string key = trim(line.substr(0, eq));
    if (key.empty()) continue;
    // Keys ahead of any header go to the section with the empty name, which close writes as [] and
    // open reads back.
    if (!sections_.count(section)) order_.push_back(section);
    // Split at the first equals sign: a=b=c gives key a and value b=c. A later duplicate key wins.
    sections_[section][key] = trim(line.substr(eq + 1));
  }
  return true;
}

double IniFile::read_real(const std::string& section, const std::string& key,
                          double fallback) const {
  auto s = sections_.find(section);
  if (s == sections_.end()) return fallback;
  auto k = s->second.find(key);
  if (k == s->second.end()) return fallback;
  double v;
  return parse_real(k->second, v) ? v : fallback;
}

void IniFile::write_real(const std::string& section, const std::string& key, double value) {
  if (!sections_.count(section)) order_.push_back(section);
  sections_[section][key] = format_real(value);
  dirty_ = true;
}

bool IniFile::key_exists(const std::string& section, const std::string& key) const {
  auto s = sections_.find(section);
  return s != sections_.end() && s->second.count(key) > 0;
}

bool IniFile::section_exists(const std::string& section) const {
  return sections_.count(section) > 0;
}

bool IniFile::close() {
  if (!open_) return false;
  // Cleared before writing, so a second close returns false even if the first one failed.
  open_ = false;
  if (!dirty_) return true;
  std::ostringstream text;
  for (const std::string& name : order_) {
    text << '[' << name << "]\n";
    // Keys come out in the map's sorted order, and comments from the old file are not kept.
    for (const auto& [key, value] : sections_[name]) text << key << '=' << value << '\n';
  }
  std::string data = text.str();
  std::string tmp = path_ + ".tmp";
  std::error_code ec;
  // The folder is made by the first save, not by looking for one.
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    size_t len = interrupt_writes ? data.size() / 2 : data.size();
    out.write(data.data(), static_cast<std::streamsize>(len));
    // Flushing brings write errors into the stream state before the check; leaving the block
    // closes the file ahead of the rename.
    out.flush();
    if (!out || interrupt_writes) return false;  // the old file stays whole
  }
  std::filesystem::rename(tmp, path_, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace plat
