#pragma once
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleParts.h"
#include "battle/UnitStats.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Task.h"

namespace engine {
class AnimatedSprite;
class ProgressBar;
}

namespace game {

class BattleField;

enum class ActorState { None = -1, Hatching = 0, Idle = 1, Moving = 2, Attacking = 3, Dead = 4, Ended = 5 };

// The strips an actor's figure plays; fighters have no idle strip and walk instead.
struct ActorLook {
    std::string idle, walk, hit, death;
};

// A fighter or an enemy on the battle field: a small state machine on a physics body with
// a sensing area (`TrackArea`) and an attack area (`HitArea`). It keeps the state it was
// last asked to take and the state it last entered; the entry actions run only from the
// previous states that allow them. Other actors are known by reference, never owned, and
// they talk through the battle's own events only.
class Actor : public engine::Node {
public:
    static constexpr double body_radius = 22;
    static constexpr double hit_area_half_width = 20;
    static constexpr double range_unit_length = 15;   // the attack area at reach 1
    static constexpr double attack_fps = 12;
    static constexpr double death_fps = 8;
    static constexpr double walk_fps = 10;
    static constexpr int max_trackers = 8;

    Actor(const BattleParts& parts, BattleField& field, std::string name, bool fighter, FightValues values,
          ActorLook look);
    ~Actor() override;

    bool is_fighter() const { return m_fighter; }
    const char* type_name() const override { return is_fighter() ? "Fighter" : "Enemy"; }

    ActorState state() const { return m_state; }
    ActorState previous_state() const { return m_previous; }
    double health() const { return m_health; }
    double max_health() const { return m_max_health; }
    const FightValues& values() const { return m_values; }
    engine::Node* target() const { return m_target.get(); }
    engine::Node* attack_target() const { return m_attack_target.get(); }
    int tracked_count() const { return m_tracked_count; }
    engine::Vec2 facing() const { return m_facing; }
    engine::Vec2 direction() const { return m_direction; }
    engine::AnimatedSprite& figure() { return *m_figure; }
    engine::BodyId body() const { return m_body; }
    bool is_health_bar_shown() const;
    // The front of the attack area in the body's frame, and its length: for tests and art.
    double hit_area_length() const;
    double hit_area_centre() const;

    // Places the body and starts hearing the battle; called once the actor is on the field.
    void begin(engine::Vec2 position);

    void physics_process(double dt) override;
    void describe(nlohmann::json& out) const override;

    // Whether `node` is an actor with health 0 or less (the base never is).
    static bool is_dead_body(const engine::Node* node);

protected:
    // Fighter and enemy rules that differ.
    virtual void on_begin() {}
    virtual bool is_opponent(const engine::Node* node) const = 0;
    virtual bool can_track(const engine::Node* node) const { return is_opponent(node); }
    virtual void on_reach_lost(engine::Node* body) = 0;
    virtual void on_other_dead(engine::Node* dead) = 0;
    virtual void steer() = 0;
    virtual void on_entered_death() {}

    void request(ActorState s);
    void set_previous(ActorState s) { m_previous = s; }
    void set_target(engine::Node* node) { m_target = engine::NodeRef(node); }
    void clear_target() { m_target.reset(); }
    void clear_attack_target() { m_attack_target.reset(); }
    engine::Node* first_tracked() const;
    void forget_tracked(const engine::Node* node);
    // Velocity along `dir` at the actor's speed, turning the figure to face it.
    void head(engine::Vec2 dir);
    void keep_still();
    // Goes on at the velocity it last had, without turning.
    void press_on();
    engine::Vec2 position_of(const engine::Node* node) const;
    engine::Vec2 spawn_point() const;
    engine::Node& bullet_spawner() { return *m_bullet_spawner; }
    void hide_figure(bool hidden);
    bool previous_in_living_range() const;

    BattleParts m_parts;
    BattleField& m_field;
    engine::Vec2 m_velocity{};
    engine::Vec2 m_direction{};

private:
    void build_parts();
    void add_body(engine::Vec2 position);
    void hear_battle();
    void on_sensor(engine::ShapeId sensor, engine::BodyId other, bool entered);
    void on_sensed(engine::Node* body);
    void on_reached(engine::Node* body);
    void on_hit(const engine::NodeRef& body, double power);
    void on_track(const engine::NodeRef& tracked, const engine::NodeRef& tracker);
    void on_dead(const engine::NodeRef& dead);
    void on_end();
    void face(engine::Vec2 dir);
    void enter_idle();
    void enter_attack();
    void enter_death();
    // Melee strikes the attack target at once; ranged fires along the way it went.
    void fire();
    engine::Task finish_attack(int serial);
    engine::Task attack_again(int serial);
    engine::Task fade_when_fallen();

    std::shared_ptr<engine::PhysicsWorld> m_world;
    bool m_fighter;
    FightValues m_values;
    ActorLook m_look;
    ActorState m_state = ActorState::None;
    ActorState m_previous = ActorState::None;
    double m_health;
    double m_max_health;
    engine::Vec2 m_facing;
    engine::NodeRef m_target, m_attack_target;
    std::vector<engine::NodeRef> m_tracked;
    std::vector<engine::NodeRef> m_trackers;
    int m_tracked_count = 0;
    int m_attack_serial = 0;
    engine::BodyId m_body;
    engine::ShapeId m_track_area, m_hit_area;
    engine::AnimatedSprite* m_figure = nullptr;
    engine::ProgressBar* m_health_bar = nullptr;
    engine::Node* m_bullet_spawner = nullptr;
    engine::ScopedConnection m_hear_track, m_hear_hit, m_hear_dead, m_hear_end;

protected:
    engine::ScopedConnection m_hear_born;
};

}  // namespace game
