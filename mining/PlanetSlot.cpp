/*
 * Builds and paints one square of the planet bar, which either holds a planet or is an empty
 * position. The constructor chosen fixes which of the two it is, since the planet id is set only
 * there and -1 means empty. Whether a position is closed is not stored apart: the lock sprite's
 * visibility is that state, and drawing, the press handling and the debug description all go by
 * it.
 */
#include "mining/PlanetSlot.h"

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/UiStyle.h"
#include "core/records/Planet.h"

namespace game {

PlanetSlot::PlanetSlot(const ArtSet& art, int index_id, const Planet& planet)
    : engine::Button("PlanetSlot" + std::to_string(index_id), "", {side, side}),
      m_planet_id(planet.planet_id), m_index_id(index_id) {
    skin.flat = true;
    auto* icon_sprite = add<engine::Sprite>("PlanetIcon");
    // A texture number the strip has no frame for falls back to frame 0, so the slot still shows a
    // planet.
    if (!icon_sprite->set_frame(art.photo_frames, "little_planet", planet.planet_texture))
        icon_sprite->set_frame(art.photo_frames, "little_planet", 0);
    icon_sprite->position = {side / 2, side / 2};
    icon_sprite->size = {side - 12, side - 12};
    auto* level = add<engine::Sprite>("LevelIcon");
    // Grades count from 1 and frames from 0: grade 1 shows frame 0.
    level->set_frame(art.photo_frames, "planet_level", planet.planet_lv - 1);
    level->position = {side - 13, side - 13};
    level->size = {28, 28};
    // A held planet gets a hidden lock without a picture, because is_locked() and set_locked() use
    // m_lock unchecked.
    add_lock(nullptr, false);
}

PlanetSlot::PlanetSlot(const ArtSet& art, int index_id, bool locked, engine::ImagePtr lock_picture)
    : engine::Button("PlanetSlot" + std::to_string(index_id), "", {side, side}), m_index_id(index_id) {
    skin.flat = true;
    focusable = false;
    add_lock(std::move(lock_picture), locked);
    set_disabled(locked);
}

void PlanetSlot::add_lock(engine::ImagePtr picture, bool shown) {
    m_lock = add<engine::Sprite>("LockIcon", std::move(picture));
    m_lock->position = {side / 2, side / 2};
    m_lock->size = {34, 34};
    m_lock->visible = shown;
}

bool PlanetSlot::is_locked() const { return m_lock->visible; }
void PlanetSlot::set_locked(bool locked) {
    m_lock->visible = locked;
    // An open position takes presses (they ask for an exploration); a closed one does not.
    if (!holds_planet()) set_disabled(locked);
}

void PlanetSlot::draw(engine::Renderer& r) const {
    const engine::Rect g = global_rect();
    const double radius = 18;
    if (holds_planet()) {
        // The button's pressed state doubles as the mark of the selected planet.
        const bool selected = is_pressed();
        r.fill_rect({g.x, g.y + 3, g.w, g.h}, engine::Color(0, 0, 0, 80), radius);
        r.fill_rect(g, selected ? engine::Color(30, 84, 128, 240) : engine::Color(16, 30, 66, 230), radius);
        r.stroke_rect(g, selected ? palette::accent : engine::Color(120, 170, 240, 150), selected ? 4 : 2, radius);
        // With a side of 64 the bar is 36 wide and ends 2 above the bottom edge.
        if (selected) r.fill_rect({g.x + 14, g.y + g.h - 6, g.w - 28, 4}, palette::accent, 2);
    } else if (is_locked()) {
        r.fill_rect(g, engine::Color(8, 12, 30, 200), radius);
        r.stroke_rect(g, engine::Color(80, 96, 130, 140), 2, radius);
    } else {
        // Open: room for one more planet.
        r.fill_rect(g, engine::Color(14, 26, 52, 170), radius);
        r.stroke_rect(g, palette::accent.with_alpha(120), 2, radius);
        const engine::Vec2 c = g.center();
        r.line({c.x - 10, c.y}, {c.x + 10, c.y}, palette::accent.with_alpha(170), 3);
        r.line({c.x, c.y - 10}, {c.x, c.y + 10}, palette::accent.with_alpha(170), 3);
    }
}

void PlanetSlot::describe(nlohmann::json& out) const {
    engine::Button::describe(out);
    out["planet_id"] = m_planet_id;
    out["index_id"] = m_index_id;
    out["locked"] = is_locked();
}

}  // namespace game
