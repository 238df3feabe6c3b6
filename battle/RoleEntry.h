#pragma once
#include <memory>

#include "battle/BattleParts.h"
#include "battle/RolePortrait.h"
#include "core/ListDrag.h"
#include "engine/scene/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"

namespace game {

struct BattleEvents;

// One unit in the roster (`SingleRole<role_id>`): its portrait, lock tag and select button.
// It plays its own unlock, deploy, withdraw and evolve animations when its unit changes.
class RoleEntry : public engine::Control {
public:
    static constexpr engine::Vec2 entry_size{160, 172};

    RoleEntry(const BattleParts& parts, BattleEvents& events, int role_id, std::shared_ptr<engine::ButtonGroup> group);
    const char* type_name() const override { return "SingleRole"; }

    int role_id() const { return m_id; }
    engine::Button* select_button() const { return m_select; }
    // The pointer over the entry (true) or gone from it (false): the roster follows it.
    engine::Sink<bool> list_drag() { return m_drag.changed(); }
    void describe(nlohmann::json& out) const override;

private:
    void draw_state(int display);
    void on_role_state(int type);
    engine::Task play_unlock();
    engine::Task play_marker(const char* strip, int then);
    engine::Task play_level_up();

    BattleParts m_parts;
    BattleEvents& m_events;
    int m_id;
    int m_display = 0;
    int m_level = 0;
    ListDrag m_drag;
    RolePortrait m_p;
    engine::TextureRect* m_lock = nullptr;
    engine::Panel* m_glow = nullptr;
    engine::Button* m_select = nullptr;
};

}  // namespace game
