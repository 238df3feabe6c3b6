#pragma once
#include "battle/Actor.h"
#include "battle/BattleParts.h"
#include "core/records/Role.h"

namespace game {

// A hatched unit of the squad. It hatches hidden, shows itself when its hatching animation
// has played, walks up towards the enemy side, locks on to enemies and the base it senses
// and strikes what comes within reach: melee units at once, ranged units by projectile.
class Fighter : public Actor {
public:
    Fighter(const BattleParts& parts, BattleField& field, std::string name, int role_id, const Role& role);
    int role_id() const { return m_role_id; }
    int level() const { return m_level; }

protected:
    void on_begin() override;
    bool is_opponent(const engine::Node* node) const override;
    void on_reach_lost(engine::Node* body) override;
    void on_other_dead(engine::Node* dead) override;
    void steer() override;
    void on_entered_death() override;

private:
    void on_born(const std::string& name);

    int m_role_id;
    int m_level;
};

}  // namespace game
