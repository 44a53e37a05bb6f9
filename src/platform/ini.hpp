// INI files of numbers: named sections of key = value lines, kept in the
// save folder. Writing goes to a temporary file that is renamed over the
// old one, so an interrupted save never leaves half a file behind.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace plat {

class IniFile {
 public:
  // Opens (reading what is there) a file of the save folder; a missing,
  // empty or unreadable file opens empty.
  bool open(const std::string& name);
  // Opens a file of the save folder empty, whatever it holds: closing then
  // replaces it with exactly what was written.
  bool create(const std::string& name);
  // Writes the file if anything changed; false when the write failed (the
  // old file is then left as it was).
  bool close();
  bool is_open() const { return open_; }

  double read_real(const std::string& section, const std::string& key, double fallback) const;
  void write_real(const std::string& section, const std::string& key, double value);
  bool key_exists(const std::string& section, const std::string& key) const;
  bool section_exists(const std::string& section) const;
  std::string path() const { return path_; }

  // Text form of a number, in the C locale: shortest that reads back the same.
  static std::string format_real(double value);
  // False when the text is not a number (after trimming blanks).
  static bool parse_real(const std::string& text, double& out);

 private:
  bool open_ = false, dirty_ = false;
  std::string path_;
  std::map<std::string, std::map<std::string, std::string>> sections_;
  std::vector<std::string> order_;  // sections in file order
};

bool save_file_exists(const std::string& name);
bool save_file_delete(const std::string& name);
// Renames a file of the save folder, never over another file.
bool save_file_rename(const std::string& from, const std::string& to);
std::string save_file_path(const std::string& name);

// Tests: stop the next writes halfway, as a crash or a full disk would.
void ini_interrupt_writes(bool on);

}  // namespace plat
