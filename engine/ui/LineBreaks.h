#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// A place where a line of text may end, by Unicode's line-breaking rules (UAX #14).
struct LineBreak {
    std::size_t at = 0;      // the line may end before character `at` (a code point index)
    bool mandatory = false;  // a newline or another hard break: the line ends here
};

// The break opportunities of `text` in order; the last one is at text.size(). No break at 0.
// Tailored for Chinese: none between a number and the ideograph after it ("1小时").
std::vector<LineBreak> line_breaks(const std::u32string& text);

}  // namespace engine
