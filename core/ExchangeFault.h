#pragma once
#include <string>

#include "core/records/Adv.h"

namespace game {

// Why a shop record cannot be a star-coin exchange offer (not of the exchange's type, a
// currency other than gas or gene fragments, nothing to give), or empty when it can.
std::string exchange_fault(const Adv& offer);

}  // namespace game
