#include "platform/kind.hpp"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {
namespace {

// A deque keeps references to the names stable while kinds register lazily.
std::deque<std::string>& kinds() {
  static std::deque<std::string> list;
  return list;
}

// Each kind's parent by id, flat, for the ancestry walk of every query.
std::vector<KindId>& parents() {
  static std::vector<KindId> list;
  return list;
}

std::unordered_map<std::string, KindId>& names() {
  static std::unordered_map<std::string, KindId> map;
  return map;
}

}  // namespace

KindId kind_register(const std::string& name, KindId parent) {
  auto found = names().find(name);
  if (found != names().end()) return found->second;
  KindId id = static_cast<KindId>(kinds().size());
  // Only a kind registered before can be a parent, so every walk up ends.
  if (parent < 0 || parent >= id) parent = no_kind;
  kinds().push_back(name);
  parents().push_back(parent);
  names().emplace(name, id);
  return id;
}

KindId kind_find(const std::string& name) {
  auto found = names().find(name);
  return found == names().end() ? no_kind : found->second;
}

const std::string& kind_name(KindId kind) {
  static const std::string none = "<none>";
  if (kind < 0 || kind >= kind_count()) return none;
  return kinds()[static_cast<size_t>(kind)];
}

KindId kind_parent(KindId kind) {
  if (kind < 0 || kind >= kind_count()) return no_kind;
  return parents()[static_cast<size_t>(kind)];
}

bool kind_is(KindId kind, KindId ancestor) {
  const std::vector<KindId>& up = parents();
  while (kind >= 0 && kind < static_cast<KindId>(up.size())) {
    if (kind == ancestor) return true;
    kind = up[static_cast<size_t>(kind)];
  }
  return false;
}

int kind_count() { return static_cast<int>(kinds().size()); }

}  // namespace plat
