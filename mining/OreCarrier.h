#pragma once
#include "core/records/MineKind.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Node.h"

namespace game {

struct ArtSet;
class CarrierField;

// An insect carrying one ore from its mine to the collection point. It keeps the value it
// was made with, whatever happens to its mine meanwhile. It only shows a walk that the
// field it stands on (CarrierField) keeps and moves, and which decides when it has arrived.
class OreCarrier : public engine::Node {
public:
    // Speed asked of the walker each step; it moves by its velocity twice per step.
    static constexpr double wanted_speed = 30;
    static constexpr double walk_speed = 2 * wanted_speed;

    OreCarrier(const ArtSet& art, int planet_id, const MineKind& kind, int level, double value, int ore_texture,
               int insect_frame);
    ~OreCarrier() override;
    const char* type_name() const override { return "OreCarrier"; }

    int planet_id() const { return m_planet_id; }
    const MineKind& kind() const { return m_kind; }
    int level() const { return m_level; }
    double value() const { return m_value; }

    engine::Sprite* ore_photo() const { return m_ore; }
    engine::AnimatedSprite* insect_photo() const { return m_insect; }
    // Turns the insect a little toward `direction` (it faces down at rotation 0), or all
    // the way when `at_once`.
    void face(engine::Vec2 direction, bool at_once = false);

    void describe(nlohmann::json& out) const override;

private:
    friend class CarrierField;

    int m_planet_id;
    MineKind m_kind;
    int m_level;
    double m_value;
    engine::Sprite* m_ore = nullptr;
    engine::AnimatedSprite* m_insect = nullptr;

    CarrierField* m_field = nullptr;  // whose books it is on
};

}  // namespace game
