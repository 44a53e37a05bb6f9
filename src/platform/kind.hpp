// Object kinds: a name and a parent, so that a query on a parent kind
// (obj_enemy, obj_obj) also finds every kind derived from it.
#pragma once

#include <string>

namespace plat {

using KindId = int;
constexpr KindId no_kind = -1;

KindId kind_register(const std::string& name, KindId parent);
KindId kind_find(const std::string& name);  // no_kind when unknown
const std::string& kind_name(KindId kind);
KindId kind_parent(KindId kind);
// True when `kind` is `ancestor` or derives from it.
bool kind_is(KindId kind, KindId ancestor);
int kind_count();

}  // namespace plat
