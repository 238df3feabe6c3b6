/*
 * Scans the raw text for its nesting depth before the parser sees it, so a document that is too
 * deep is turned away unparsed.
 */
#include "engine/platform/JsonText.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace engine {

int json_nesting(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool in_string = false, escaped = false;
    for (const char c : text) {
        // Brackets inside strings do not count: [{"a":"]"}] has depth 2. A backslash skips the
        // next character, so \" does not end the string.
        if (in_string) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') in_string = false;
            continue;
        }
        if (c == '"') in_string = true;
        else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) --depth;
    }
    return deepest;
}

nlohmann::json parse_json(std::string_view text) {
    if (json_nesting(text) > json_depth_limit) return nlohmann::json(nlohmann::json::value_t::discarded);
    // The last argument turns exceptions off; bad JSON gives a discarded value.
    return nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
}

}  // namespace engine
