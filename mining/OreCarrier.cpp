#include "mining/OreCarrier.h"

#include <numbers>
#include <cmath>

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/records/MineKind.h"
#include "mining/CarrierField.h"

namespace game {

namespace {

constexpr const char* walk_strip = "carrier_walk";
using std::numbers::pi;
// Share of the remaining turn taken per step: a quarter turn takes about a sixth of a second.
constexpr double turn_rate = 0.18;

}  // namespace

OreCarrier::OreCarrier(const ArtSet& art, int planet_id, const MineKind& kind, int level, double value, int ore_texture,
                       int insect_frame)
    : engine::Node("OreCarrier"), m_planet_id(planet_id), m_kind(kind), m_level(level), m_value(value) {
    m_insect = add<engine::AnimatedSprite>("InsectPhoto", &art.effects);
    m_insect->size = {52, 52};
    m_insect->configure(walk_strip, 12, engine::Playback::Loop);
    m_insect->play(walk_strip);
    m_insect->set_frame_index(insect_frame);
    m_ore = add<engine::Sprite>("OrePhoto");
    m_ore->size = {34, 34};
    m_ore->set_frame(art.photo_frames, "ore", ore_texture);
}

OreCarrier::~OreCarrier() {
    if (m_field) m_field->forget(this);
}

void OreCarrier::face(engine::Vec2 direction, bool at_once) {
    if (direction.length() < 1e-9) return;
    // Signed angle from the heading to straight down; the picture turns the other way.
    const double a = std::atan2(direction.x, direction.y) * 180.0 / pi;
    double diff = std::remainder(-a - m_insect->rotation, 360.0);
    m_insect->rotation = std::remainder(m_insect->rotation + diff * (at_once ? 1.0 : turn_rate), 360.0);
}

void OreCarrier::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["planet_id"] = m_planet_id;
    out["mine_id"] = m_kind.mine_id;
    out["level"] = m_level;
    out["value"] = m_value;
}

}  // namespace game
