#include "inventory/bag.hpp"
