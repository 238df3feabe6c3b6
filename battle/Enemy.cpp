/*
 * Decides whom an enemy follows and what it does when that one leaves its reach or dies. The hooks
 * set the target and request states, and steer turns the target into a heading. Only a body that
 * is not dead is taken up again; otherwise the target is cleared.
 */
#include "battle/Enemy.h"

namespace game {

namespace {
ActorLook look_of(const Enemy& e) { return {e.idle_anima, e.walk_anima, e.hit_anima, e.death_anima}; }
}  // namespace

EnemyActor::EnemyActor(const BattleParts& parts, BattleField& field, std::string name, int enemy_id, const Enemy& enemy)
    : Actor(parts, field, std::move(name), false, enemy_values(enemy), look_of(enemy)), m_enemy_id(enemy_id) {
    add_to_group("enemy");
}

void EnemyActor::on_begin() {
    set_previous(ActorState::Idle);
    request(ActorState::Idle);
}

bool EnemyActor::is_opponent(const engine::Node* node) const { return node && node->is_in_group("role"); }

bool EnemyActor::can_track(const engine::Node* node) const {
    auto* fighter = dynamic_cast<const Actor*>(node);
    // The cast gives null for a node that is no Actor, and such a node is refused too.
    return is_opponent(node) && fighter && fighter->tracked_count() < max_trackers;
}

void EnemyActor::turn_to_first_tracked_or_rest() {
    engine::Node* first = first_tracked();
    if (first && !is_dead_body(first)) {
        set_target(first);
        request(ActorState::Moving);
        return;
    }
    clear_target();
    set_previous(ActorState::Idle);
    request(ActorState::Idle);
}

void EnemyActor::on_reach_lost(engine::Node* body) {
    clear_attack_target();
    if (!is_dead_body(body)) {
        // Still alive: chase it.
        set_target(body);
        request(ActorState::Moving);
        return;
    }
    forget_tracked(body);
    // A dead body other than the current target leaves the chase as it is.
    if (!target() || target() == body) turn_to_first_tracked_or_rest();
}

void EnemyActor::on_other_dead(engine::Node*) {
    engine::Node* first = first_tracked();
    if (first && !is_dead_body(first)) set_target(first);
    else clear_target();
}

void EnemyActor::steer() {
    // Stands still while it has something to attack, even with a target set.
    if (target() && !attack_target()) head((position_of(target()) - position).normalized());
    else keep_still();
}

}  // namespace game
