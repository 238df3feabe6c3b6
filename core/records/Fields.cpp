/*
 * Judges numbers against their field's range, words the refusals, and collects the results for a
 * whole record as visit_fields walks it.
 */
#include "core/records/Fields.h"

#include <cmath>

namespace game {

std::string plain_number(double value) {
    // Below 1e15 a whole double fits long long exactly, so 3.0 prints as "3".
    if (std::floor(value) == value && std::fabs(value) < 1e15) {
        return std::to_string(static_cast<long long>(value));
    }
    // std::to_string gives six decimals, so 2.5 arrives as "2.500000" and is trimmed to "2.5".
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    return text;
}

bool FieldRange::holds(double value) const {
    // The comparisons are negated so that NaN, which fails each of them, is refused.
    if (above_lo ? !(value > lo) : !(value >= lo)) return false;
    return value <= hi;
}

bool FieldRange::limits_anything() const { return std::isfinite(lo) || std::isfinite(hi); }

std::string FieldRange::refusal(double value) const {
    const std::string shown = plain_number(value);
    if (std::isfinite(lo) && std::isfinite(hi)) return shown + " is outside " + plain_number(lo) + ".." + plain_number(hi);
    if (!holds(value) && value <= lo) return shown + (above_lo ? " is not above " : " is below ") + plain_number(lo);
    return shown + " is above " + plain_number(hi);
}

void RangeCheck::number(std::string_view key, int& value, FieldRange range) {
    // Goes through the double overload, so both kinds of number land in the same lists in visiting
    // order.
    double as_double = value;
    number(key, as_double, range);
}

void RangeCheck::number(std::string_view key, double& value, FieldRange range) {
    // A field open at both ends appears in neither list.
    if (!range.limits_anything()) return;
    ranges.push_back(KeyRange{std::string(key), range});
    if (!range.holds(value)) outside.push_back(OutOfRange{std::string(key), value, range});
}

}  // namespace game
