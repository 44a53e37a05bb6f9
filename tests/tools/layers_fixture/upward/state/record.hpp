#include "flow/obj_go.hpp"
