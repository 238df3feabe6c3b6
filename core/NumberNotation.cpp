/*
 * Writes a number in a chosen notation, and maps each notation to its saved name and its caption
 * through one table. format_number settles NaN, infinity and sizes below 1000 first, so the form
 * helpers get finite numbers of at least 1000 and the logarithm never meets zero. Suffix leaves
 * before the infinity check, as currency_unit_mapping has its own text for numbers past its
 * ladder.
 */
#include "core/NumberNotation.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "core/NumberFormat.h"

namespace game {
namespace {

struct NotationInfo {
    Notation notation;
    const char* name;
    const char* caption;
};

constexpr std::array<NotationInfo, 4> notations{{
    {Notation::suffix, "suffix", "字母单位"},
    {Notation::chinese, "chinese", "万/亿/兆"},
    {Notation::scientific, "scientific", "科学计数"},
    {Notation::engineering, "engineering", "工程计数"},
}};

// A value not in the table falls back to the first row, suffix, so the returned reference is valid
// for any input.
const NotationInfo& info(Notation notation) {
    for (const auto& n : notations) {
        if (n.notation == notation) return n;
    }
    return notations.front();
}

// Mantissa with two decimals and an exponent: 1.23e45. `step` 3 keeps exponents at multiples
// of three (engineering), 1 gives scientific. Rounding can carry the mantissa to the next step.
std::string exponent_form(double num, int step) {
    int exponent = static_cast<int>(std::floor(std::log10(std::fabs(num))));
    // Lowers the exponent to a multiple of step; the second modulo keeps the remainder from going
    // negative. At step 3, 12300 has exponent 4 and remainder 1, so it reads "12.3e3".
    exponent -= ((exponent % step) + step) % step;
    double mantissa = num / std::pow(10.0, exponent);
    const double limit = std::pow(10.0, step);
    // At step 3, 999999 has the mantissa 999.999, which would round to 1000; the carry makes it
    // "1e6" instead of "1000e3".
    if (std::fabs(std::round(mantissa * 100.0) / 100.0) >= limit) {
        mantissa /= limit;
        exponent += step;
    }
    return two_decimal(mantissa) + "e" + std::to_string(exponent);
}

// 万 (10^4), 亿 (10^8), 兆 (10^12); past 兆 the mantissa goes on as scientific.
std::string chinese_form(double num) {
    static const std::array<const char*, 3> units = {"万", "亿", "兆"};
    // Largest unit first, so the first one that fits is used: 2.5 x 10^8 is below 兆 and reads
    // "2.5亿".
    for (int i = static_cast<int>(units.size()) - 1; i >= 0; --i) {
        const double unit = std::pow(10.0, 4.0 * (i + 1));
        if (std::fabs(num) < unit) continue;
        const double scaled = num / unit;
        // No unit follows 兆, so 5 x 10^17 scales to 500000 and reads "5e5兆".
        if (i == static_cast<int>(units.size()) - 1 && std::fabs(scaled) >= 10000.0) {
            return exponent_form(scaled, 1) + units[i];
        }
        return two_decimal(scaled) + units[i];
    }
    return two_decimal(num);
}

}  // namespace

std::string notation_name(Notation notation) { return info(notation).name; }

std::optional<Notation> notation_from_name(const std::string& name) {
    for (const auto& n : notations) {
        if (name == n.name) return n.notation;
    }
    return std::nullopt;
}

std::string notation_caption(Notation notation) { return info(notation).caption; }

std::string format_number(double num, Notation notation) {
    if (std::isnan(num)) return "0";
    if (notation == Notation::suffix) return currency_unit_mapping(num);
    if (std::isinf(num)) return num > 0 ? "无穷大" : "-无穷大";
    if (std::fabs(num) < 1000.0) return two_decimal(num);
    switch (notation) {
    case Notation::chinese: return chinese_form(num);
    case Notation::scientific: return exponent_form(num, 1);
    case Notation::engineering: return exponent_form(num, 3);
    case Notation::suffix: break;
    }
    return currency_unit_mapping(num);
}

}  // namespace game
