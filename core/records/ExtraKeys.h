#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace game {

// The keys a record was read with that the game does not know, written back unchanged.
// Shared and never changed in place, so copying a record copies no JSON; most records
// have none and hold nothing.
class ExtraKeys {
public:
    ExtraKeys() = default;
    // From the unknown keys of a record; anything but a non-empty object means none.
    ExtraKeys(const nlohmann::json& keys);  // NOLINT: implicit, as a record field is set from JSON

    // The keys as an object, {} when there are none.
    const nlohmann::json& json() const;
    bool empty() const { return !m_keys; }

    friend bool operator==(const ExtraKeys& a, const ExtraKeys& b);

private:
    std::shared_ptr<const nlohmann::json> m_keys;  // null: none
};

}  // namespace game
