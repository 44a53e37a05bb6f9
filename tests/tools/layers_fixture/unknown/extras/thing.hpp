#include "platform/runtime.hpp"
