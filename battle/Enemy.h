#pragma once
#include "battle/Actor.h"
#include "battle/BattleParts.h"
#include "core/records/Enemy.h"

namespace game {

// An enemy of a wave group. It waits where it appears until a fighter comes within
// sensing range, chases it and attacks it; at most eight living enemies track one fighter.
class EnemyActor : public Actor {
public:
    EnemyActor(const BattleParts& parts, BattleField& field, std::string name, int enemy_id, const Enemy& enemy);
    int enemy_id() const { return m_enemy_id; }

protected:
    void on_begin() override;
    bool is_opponent(const engine::Node* node) const override;
    bool can_track(const engine::Node* node) const override;
    void on_reach_lost(engine::Node* body) override;
    void on_other_dead(engine::Node* dead) override;
    void steer() override;

private:
    void turn_to_first_tracked_or_rest();

    int m_enemy_id;
};

}  // namespace game
