#pragma once
#include "core/records/Planet.h"
#include "engine/gfx/Sprite.h"
#include "engine/ui/Button.h"

namespace game {

struct ArtSet;
struct Planet;

// One position of the planet bar, named PlanetSlot<index_id>. A held planet shows its
// small icon (`PlanetIcon`) and grade (`LevelIcon`); an empty position is open (it takes
// presses) or closed (`LockIcon`, disabled).
class PlanetSlot : public engine::Button {
public:
    static constexpr double side = 64;

    // A held planet's slot.
    PlanetSlot(const ArtSet& art, int index_id, const Planet& planet);
    // An empty position.
    PlanetSlot(const ArtSet& art, int index_id, bool locked, engine::ImagePtr lock_picture);
    const char* type_name() const override { return "PlanetSlot"; }

    int planet_id() const { return m_planet_id; }
    int index_id() const { return m_index_id; }
    bool holds_planet() const { return m_planet_id != -1; }
    bool is_locked() const;
    void set_locked(bool locked);

    void draw(engine::Renderer& r) const override;
    void describe(nlohmann::json& out) const override;

private:
    void add_lock(engine::ImagePtr picture, bool shown);

    int m_planet_id = -1;
    int m_index_id = 0;
    engine::Sprite* m_lock = nullptr;
};

}  // namespace game
