/*
 * Takes a fighter from hatching to its march, chase and attacks. on_begin requests Hatching and
 * listens for born_play_end; on_born answers by showing the figure and requesting Moving. From
 * then on the hooks drop a lost or dead opponent, and steer picks the heading.
 */
#include "battle/Fighter.h"

#include "battle/BattleEvents.h"
#include "battle/BattleField.h"
#include "core/HubEvents.h"
#include "core/SoundManager.h"
#include "engine/gfx/AnimatedSprite.h"

namespace game {

namespace {
ActorLook look_of(const Role& r) { return {r.walk_anima, r.walk_anima, r.hit_anima, r.death_anima}; }
constexpr engine::Vec2 up{0, -1};
}  // namespace

Fighter::Fighter(const BattleParts& parts, BattleField& field, std::string name, int role_id, const Role& role)
    : Actor(parts, field, std::move(name), true, fighter_values(role), look_of(role)),
      m_role_id(role_id),
      m_level(role.level) {
    add_to_group("role");
}

void Fighter::on_begin() {
    m_hear_born = m_field.events().born_play_end.connect(life(), [this](const std::string& n) { on_born(n); });
    request(ActorState::Hatching);
}

void Fighter::on_born(const std::string& born) {
    // The event carries a name and is shared, so the births of other fighters are passed over.
    if (born != name()) return;
    m_hear_born.disconnect();
    // Whatever it sensed while hatching, a living fighter shows itself now.
    hide_figure(false);
    // If sensing an opponent has already changed the state, that state is kept.
    if (state() == ActorState::Hatching) request(ActorState::Moving);
}

bool Fighter::is_opponent(const engine::Node* node) const {
    return node && (node->is_in_group("enemy") || node->is_in_group("base"));
}

void Fighter::on_reach_lost(engine::Node*) {
    clear_attack_target();
    request(ActorState::Moving);
}

void Fighter::on_other_dead(engine::Node*) { clear_target(); }

void Fighter::steer() {
    if (attack_target()) {
        // Between attacks it keeps pressing the way it went.
        press_on();
        return;
    }
    // Without a target it heads straight up, as y grows downwards.
    head(target() ? (position_of(target()) - position).normalized() : up);
}

void Fighter::on_entered_death() { m_parts.sound.play_sfx("RoleDie"); }

}  // namespace game
