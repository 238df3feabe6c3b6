/*
 * Holds a record's unknown keys behind a shared pointer that stays null when there are none, so an
 * empty object and no object compare equal.
 */
#include "core/records/ExtraKeys.h"

#include <nlohmann/json.hpp>

namespace game {

ExtraKeys::ExtraKeys(const nlohmann::json& keys) {
    if (keys.is_object() && !keys.empty()) m_keys = std::make_shared<const nlohmann::json>(keys);
}

const nlohmann::json& ExtraKeys::json() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const nlohmann::json none = nlohmann::json::object();
    return m_keys ? *m_keys : none;
}

bool operator==(const ExtraKeys& a, const ExtraKeys& b) { return a.json() == b.json(); }

}  // namespace game
