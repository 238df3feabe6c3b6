/*
 * Chooses how a double is stored as JSON: 3.0 becomes 3, while 0.5 stays 0.5.
 */
#include "core/records/JsonNumber.h"

#include <cmath>

#include <nlohmann/json.hpp>

namespace game {

namespace {
constexpr double max_exact_integer = 9007199254740992.0;  // 2^53
}

nlohmann::json json_number(double value) {
    // Tested first, since the library dumps NaN and infinities as null.
    if (!std::isfinite(value)) {
        return 0;
    }
    if (std::floor(value) == value && std::fabs(value) <= max_exact_integer) {
        return static_cast<long long>(value);
    }
    return value;
}

}  // namespace game
