/*
 * Assembles the ad settings value by value, so the key may come from the environment while the
 * slot id comes from a file. ad_settings() parses both files on each call, then take_text() and
 * take_id() search the sources in order. A value found nowhere keeps its AdConfig default.
 */
#include "core/AdSettings.h"

#include <cstdlib>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/platform/FileIO.h"
#include "engine/platform/JsonText.h"
#include "engine/platform/Log.h"

namespace game {

namespace {

// An unreadable file and one whose top level is not a JSON object both give nullopt, so the
// lookups can test keys directly.
std::optional<nlohmann::json> settings_file(const std::string& path) {
    std::string text;
    if (!engine::read_file(path, text)) return std::nullopt;
    nlohmann::json doc = engine::parse_json(text);
    if (!doc.is_object()) return std::nullopt;
    return doc;
}

// A variable set to an empty string counts as unset and lets the files decide.
const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

void take_text(std::string& out, const char* variable, const std::optional<nlohmann::json>& user,
               const std::optional<nlohmann::json>& shipped, const char* key) {
    if (const char* v = env(variable)) {
        out = v;
        return;
    }
    for (const auto* doc : {&user, &shipped}) {
        // Only the type is checked: an empty string in the player's file still wins over the
        // shipped one.
        if (*doc && (*doc)->contains(key) && (**doc)[key].is_string()) {
            out = (**doc)[key].get<std::string>();
            return;
        }
    }
}

void take_id(long long& out, const char* variable, const std::optional<nlohmann::json>& user,
             const std::optional<nlohmann::json>& shipped, const char* key, engine::Log& log) {
    if (const char* v = env(variable)) {
        char* end = nullptr;
        const long long id = std::strtoll(v, &end, 10);
        // The whole text must be consumed: "12" is taken, while "12ab" stops at 'a', is logged by
        // variable name only, and falls through to the files.
        if (end && *end == '\0') {
            out = id;
            return;
        }
        log.line(std::string("ad settings: ") + variable + " is not a whole number; it is not used");
    }
    for (const auto* doc : {&user, &shipped}) {
        if (*doc && (*doc)->contains(key) && (**doc)[key].is_number_integer()) {
            out = (**doc)[key].get<long long>();
            return;
        }
    }
}

}  // namespace

engine::AdConfig ad_settings(const std::string& user_file, const std::string& shipped_file, engine::Log& log) {
    const auto user = settings_file(user_file);
    const auto shipped = settings_file(shipped_file);
    engine::AdConfig c;
    take_id(c.media_id, "STARHIVE_AD_MEDIA_ID", user, shipped, "media_id", log);
    take_text(c.media_name, "STARHIVE_AD_MEDIA_NAME", user, shipped, "media_name");
    take_text(c.media_key, "STARHIVE_AD_MEDIA_KEY", user, shipped, "media_key");
    take_id(c.slot_id, "STARHIVE_AD_SLOT_ID", user, shipped, "slot_id", log);
    // Incomplete settings are logged but still returned; a missing media name is not reported.
    if (c.media_key.empty() || c.media_id == 0 || c.slot_id == 0)
        log.line("ad settings: the ad service is not fully set up (media id, key or slot id missing)");
    return c;
}

}  // namespace game
