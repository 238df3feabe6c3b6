/*
 * Builds one roster entry and keeps it in step with its unit. The constructor stacks the back
 * panel, glow, select button, portrait and lock tag, fills the portrait from the tables and draws
 * the display state it gets back. Later changes arrive through update_role_state, and
 * on_role_state starts the task that plays the fitting animation. Those tasks move the level and
 * display state held here, without reading the tables again.
 */
#include "battle/RoleEntry.h"

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "battle/BattleEvents.h"
#include "battle/Roster.h"
#include "core/HubEvents.h"
#include "core/Preferences.h"
#include "core/Tables.h"
#include "core/UiStyle.h"

namespace game {

namespace {
// These values arrive as the type in update_role_state, so they must match what its senders emit.
enum RoleStateChange { role_unlocked = 1, role_deployed = 2, role_withdrawn = 3, role_evolved = 4 };
// The last rectangle is empty, which leaves build_role_portrait to place the deploy marker inside
// the picture.
constexpr PortraitGeometry entry_geometry{{8, 8, 144, 120}, {6, 134, 148, 34}, {14, 122, 132, 8}, {}};
}  // namespace

RoleEntry::RoleEntry(const BattleParts& parts, BattleEvents& events, int role_id,
                     std::shared_ptr<engine::ButtonGroup> group)
    : engine::Control("SingleRole" + std::to_string(role_id), entry_size),
      m_parts(parts),
      m_events(events),
      m_id(role_id),
      m_drag(parts.events, "role") {
    mouse_filter = MouseFilter::Ignore;
    auto* back = add<engine::Panel>("EntryBack", entry_size);
    back->fill = engine::Color(10, 18, 44, 230);
    back->radius = 16;
    m_glow = add<engine::Panel>("SelectGlow", entry_size, engine::Color(0, 0, 0, 0));
    m_glow->edge = palette::accent;
    m_glow->edge_width = 4;
    m_glow->radius = 16;
    m_glow->visible = false;
    // Under the pictures, so the ore icons above it keep their own presses.
    m_select = add<engine::Button>("RoleSelectBt", "", entry_size);
    m_select->skin.flat = true;
    m_select->set_group(std::move(group));
    m_select->toggled.connect(life(), [this](bool on) { m_glow->visible = on; });
    // Lights the glow itself rather than rely on toggled, then hides any open ore name and asks
    // for this unit's description.
    m_select->pressed.connect(life(), [this] {
        m_glow->visible = true;
        m_parts.events.hide_gift_reward_desc.emit();
        m_events.check_role_desc.emit(m_id);
    });
    m_select->mouse_entered.connect(life(), [this] {
        m_parts.events.hide_gift_reward_desc.emit();
        m_drag.set_held(true);
    });
    m_select->mouse_exited.connect(life(), [this] { m_drag.set_held(false); });

    m_p = build_role_portrait(*this, parts.art, parts.preferences, "", entry_geometry);
    m_lock = add<engine::TextureRect>("LockTag", nullptr, engine::Vec2{44, 44});
    m_lock->position = {entry_size.x - 50, 6};

    const auto roles = parts.tables.read<Role>();
    // An id outside the table leaves the portrait unfilled, with level and display state at 0.
    if (role_id >= 0 && role_id < static_cast<int>(roles.size())) {
        const Role& role = roles[static_cast<std::size_t>(role_id)];
        m_level = role.level;
        m_display = fill_role_portrait(m_p, parts.art, role, parts.tables.read<Ore>());
        for (std::size_t k = 0; k < 4; ++k)
            m_p.ore_icons[k]->button_down.connect(life(), [this, k] {
                const auto ores = m_parts.tables.read<Ore>();
                const int id = m_p.ore_ids[k];
                // Ore ids count from 1 and 0 marks a slot without one, so id 3 reads ores[2].
                if (id < 1 || id > static_cast<int>(ores.size())) return;
                const engine::Vec2 at = m_p.ore_icons[k]->global_position();
                m_parts.events.show_gift_reward_desc.emit(ores[static_cast<std::size_t>(id - 1)].ore_name,
                                                        engine::Vec2{at.x, at.y + 40});
            });
    }
    // Comes after the filling, which stores the two photos that the drawing chooses between.
    draw_state(m_display);
    events.update_role_state.connect(life(), [this](int id, int type) {
        if (id == m_id) on_role_state(type);
    });
}

// Relies on the display values being ordered: those below display_unlocked count as locked and
// show the tag, with a frame of its own for display_hidden.
void RoleEntry::draw_state(int display) {
    m_display = display;
    draw_role_state(m_p, display);
    const bool locked = display < display_unlocked;
    m_lock->visible = locked;
    if (locked) m_lock->texture = m_parts.art.battle_frames.frame("lock_tag", display == display_hidden ? 1 : 0);
}

void RoleEntry::on_role_state(int type) {
    switch (type) {
        case role_unlocked: start(play_unlock()); break;
        case role_deployed: start(play_marker("go_battle", display_deployed)); break;
        case role_withdrawn: start(play_marker("down_battle", display_unlocked)); break;
        case role_evolved: start(play_level_up()); break;
        default: break;
    }
}

// The door strip plays to its end before the unlock strip starts. The old display state stands
// until draw_state at the end, which brings in the open photo, the progress bar and the marker.
engine::Task RoleEntry::play_unlock() {
    m_lock->visible = false;
    m_p.door->visible = true;
    m_p.door->restart("door");
    co_await engine::next(m_p.door->finished);
    m_p.door->visible = false;
    m_p.unlock->visible = true;
    m_p.unlock->restart("unlock");
    co_await engine::next(m_p.unlock->finished);
    m_p.unlock->visible = false;
    draw_state(display_unlocked);
}

// The new display state is taken on only once the strip has finished, so describe reports the old
// one until then.
engine::Task RoleEntry::play_marker(const char* strip, int then) {
    m_p.go->visible = true;
    m_p.go->restart(strip);
    co_await engine::next(m_p.go->finished);
    draw_state(then);
}

engine::Task RoleEntry::play_level_up() {
    m_p.level_up->visible = true;
    // Counts up from the level held here, capped at max_level, and moves the bar at once rather
    // than after the animation.
    m_level = std::min(m_level + 1, max_level);
    m_p.progress->value = m_level;
    m_p.level_up->restart("level_up");
    co_await engine::next(m_p.level_up->finished);
    m_p.level_up->visible = false;
}

void RoleEntry::describe(nlohmann::json& out) const {
    engine::Control::describe(out);
    out["role_id"] = m_id;
    out["display_state"] = m_display;
    out["level"] = m_level;
}

}  // namespace game
