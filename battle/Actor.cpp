/*
 * Runs one unit of a battle: sensor contacts and battle events come in, pass through request(),
 * and come out as animation, velocity, hits and projectiles. begin() has to run first, since it
 * creates the body and the connections the rest relies on. From then on physics_process copies the
 * body's position into the node and lets steer() choose the next velocity. m_state holds what was
 * last asked and m_previous what was last entered, and many guards read both. Death cuts the
 * sensors and all connections but the end-of-battle one, through which a fallen unit still reaches
 * Ended.
 */
#include "battle/Actor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "battle/BattleEvents.h"
#include "battle/BattleField.h"
#include "battle/BattleLayers.h"
#include "core/HubEvents.h"
#include "core/SoundManager.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/ui/ProgressBar.h"

namespace game {

namespace L = battle_layers;
using engine::Vec2;

namespace {
constexpr double min_reach = 0.1;  // a reach of 0 would make an empty attack area
// A contact begins when the circle touches the other's body of radius 22, so a fighter notices an
// enemy at 262 between centres and the enemy notices it at 232.
constexpr double fighter_sense_radius = 240;
constexpr double enemy_sense_radius = 210;
constexpr Vec2 health_bar_size{52, 8};

int number(ActorState s) { return static_cast<int>(s); }
bool in_living_range(ActorState s) { return s == ActorState::Idle || s == ActorState::Moving || s == ActorState::Attacking; }
}  // namespace

Actor::Actor(const BattleParts& parts, BattleField& field, std::string name, bool fighter, FightValues values,
             ActorLook look)
    : engine::Node(std::move(name)),
      m_parts(parts),
      m_field(field),
      m_world(field.shared_world()),
      m_fighter(fighter),
      m_values(values),
      m_look(std::move(look)),
      m_health(values.health),
      m_max_health(values.health) {
    // Has to come before add_body, which sizes the attack box from this value.
    m_values.reach = std::max(min_reach, m_values.reach);
    build_parts();
}

Actor::~Actor() { m_world->destroy_body(m_body); }

void Actor::build_parts() {
    m_figure = add<engine::AnimatedSprite>(is_fighter() ? "RoleAnima" : "EnemyAnima", &m_parts.art.battle_frames);
    m_figure->default_fps = walk_fps;
    m_figure->configure(m_look.hit, attack_fps, engine::Playback::Once);
    m_figure->configure(m_look.death, death_fps, engine::Playback::Once);
    // Two strips run once and end here. The death strip leaves a half-faded body; the strike asks
    // for Idle while m_previous stays Attacking, which is how enter_idle knows a pause is due. A
    // strike whose state has since changed is ignored.
    m_figure->finished.connect(life(), [this] {
        if (m_previous == ActorState::Dead && m_figure->animation() == m_look.death) m_figure->opacity = 0.5;
        else if (m_state == ActorState::Attacking && m_previous == ActorState::Attacking) request(ActorState::Idle);
    });
    m_health_bar = add<engine::ProgressBar>("HealthBar", health_bar_size);
    m_health_bar->position = {-health_bar_size.x / 2, -body_radius - 20};
    m_health_bar->fill = is_fighter() ? engine::Color::hex(0x6abe30) : engine::Color::hex(0xe04040);
    m_health_bar->back = engine::Color(10, 10, 20, 200);
    m_health_bar->edge = engine::Color(0, 0, 0, 200);
    m_health_bar->max_value = m_max_health;
    m_health_bar->value = m_health;
    m_health_bar->visible = false;
    m_bullet_spawner = add<engine::Node>("BulletSpawner");
}

double Actor::hit_area_length() const { return range_unit_length * m_values.reach; }

double Actor::hit_area_centre() const {
    // The rear edge stays just inside the body; a longer reach grows forward only.
    const double base_centre = body_radius - 2 + range_unit_length / 2;
    // At reach 1 the box is 15 long and centred at 27.5, so it covers 20 to 35 from the body's
    // centre. At reach 3 it is 45 long, centred at 42.5, and covers 20 to 65.
    return base_centre + range_unit_length / 2 * (m_values.reach - 1);
}

void Actor::add_body(Vec2 at) {
    const bool fighter = is_fighter();
    m_body = m_field.create_body(*this, {.position = at});
    const std::uint16_t own = fighter ? L::fighter : L::enemy;
    const std::uint16_t targets = fighter ? L::fighter_targets : L::enemy_targets;
    m_world->add_shape(m_body, {.radius = body_radius, .category = own, .mask = L::wall | L::fighter | L::enemy | L::base});
    // The sensors' own category is projectile, which the masks of bodies, walls and base leave
    // out. Their mask decides whom they report: enemies and the base for a fighter, fighters for
    // an enemy.
    m_track_area = m_world->add_shape(m_body, {.radius = fighter ? fighter_sense_radius : enemy_sense_radius,
                                               .category = L::projectile, .mask = targets, .sensor = true});
    // y grows downwards, so a fighter's box lies at negative y, ahead of it at angle 0. It turns
    // with the body whenever face() sets the angle.
    const double forward = fighter ? -1 : 1;
    m_hit_area = m_world->add_shape(m_body, {.kind = engine::ShapeSpec::Kind::Box,
                                             .half_size = {hit_area_half_width, hit_area_length() / 2},
                                             .offset = {0, forward * hit_area_centre()},
                                             .category = L::projectile, .mask = targets, .sensor = true});
    auto report = [this](engine::ShapeId s, engine::BodyId other, bool entered) { on_sensor(s, other, entered); };
    m_world->on_sensor(m_track_area, report);
    m_world->on_sensor(m_hit_area, report);
}

void Actor::begin(Vec2 at) {
    position = at;
    m_facing = is_fighter() ? Vec2{0, -1} : Vec2{0, 1};
    m_bullet_spawner->position = m_facing * (body_radius + 8);
    add_body(at);
    hear_battle();
    // Last, so a subclass finds its body, sensors and connections in place and may call request()
    // at once.
    on_begin();
}

void Actor::hear_battle() {
    auto& ev = m_field.events();
    m_hear_track = ev.track_body.connect(
        life(), [this](const engine::NodeRef& tracked, const engine::NodeRef& tracker) { on_track(tracked, tracker); });
    m_hear_hit = ev.hit.connect(life(), [this](const engine::NodeRef& body, double power) { on_hit(body, power); });
    m_hear_dead = ev.battle_dead.connect(life(), [this](const engine::NodeRef& dead) { on_dead(dead); });
    m_hear_end = ev.end_battle.connect(life(), [this] { on_end(); });
}

// --- states -----------------------------------------------------------------------------

void Actor::request(ActorState s) {
    // Nothing brings the fallen or a finished battle back.
    if (m_previous == ActorState::Ended || (m_previous == ActorState::Dead && s != ActorState::Ended)) return;
    // Recorded even when the switch below refuses the change: asking for Attacking while hatching
    // leaves m_state at Attacking and m_previous at Hatching, with no strip played and no shot
    // fired.
    m_state = s;
    switch (s) {
        case ActorState::Hatching:
            if (m_previous != ActorState::None) break;
            m_previous = ActorState::Hatching;
            hide_figure(true);
            m_field.events().worm_born.emit(name(), position);
            break;
        case ActorState::Idle:
            // Idle is not written to m_previous here or in enter_idle, so after a strike it still
            // reads Attacking, and after walking it still reads Moving.
            if (in_living_range(m_previous)) enter_idle();
            break;
        case ActorState::Moving:
            if (m_previous == ActorState::Hatching || in_living_range(m_previous)) {
                m_previous = ActorState::Moving;
                m_figure->play(m_look.walk);
            }
            break;
        case ActorState::Attacking:
            if (in_living_range(m_previous)) enter_attack();
            break;
        case ActorState::Dead:
            if (in_living_range(m_previous)) enter_death();
            break;
        case ActorState::Ended: on_end(); break;
        case ActorState::None: break;
    }
}

void Actor::enter_idle() {
    m_figure->play(is_fighter() ? m_look.walk : m_look.idle);
    if (m_previous != ActorState::Attacking) return;
    // The pause after an attack; the previous state stays "attacking" through it.
    start(attack_again(m_attack_serial));
}

engine::Task Actor::attack_again(int serial) {
    co_await wait(m_values.pause);
    // A newer strike has raised the serial. If strike 4's pause ends after strike 5 began, 4 no
    // longer matches and this wait ends without starting an extra strike.
    if (serial != m_attack_serial) co_return;
    if (m_state == ActorState::Idle && m_previous == ActorState::Attacking && m_attack_target)
        request(ActorState::Attacking);
}

// Damage or projectile goes out as the strip starts; the strip's end only leads back to Idle.
// Raising the serial makes waits from earlier strikes stale.
void Actor::enter_attack() {
    m_previous = ActorState::Attacking;
    ++m_attack_serial;
    m_figure->restart(m_look.hit);
    fire();
}

void Actor::enter_death() {
    // Set first, so from here on request() refuses anything but Ended, including requests made by
    // the hook and the listeners called below.
    m_previous = ActorState::Dead;
    on_entered_death();
    m_hear_track.disconnect();
    m_hear_hit.disconnect();
    m_hear_dead.disconnect();
    m_hear_born.disconnect();
    m_health_bar->visible = false;
    // Its areas sense nothing more and its body is sensed by no one, from the safe point on.
    m_world->on_sensor(m_track_area, nullptr);
    m_world->on_sensor(m_hit_area, nullptr);
    // Disabled rather than destroyed: physics_process still reads the body's position each step,
    // and the destructor removes it.
    m_world->set_enabled(m_body, false);
    keep_still();
    m_field.events().battle_dead.emit(engine::NodeRef(this));
    m_figure->restart(m_look.death);
}

void Actor::on_end() {
    if (m_previous == ActorState::Ended) return;
    // Read before m_previous is overwritten. The finished handler dims only while m_previous is
    // Dead, so after this point the dimming has to be done here.
    const bool fallen = m_previous == ActorState::Dead;
    m_state = ActorState::Ended;
    m_previous = ActorState::Ended;
    m_hear_track.disconnect();
    m_hear_hit.disconnect();
    m_hear_dead.disconnect();
    m_hear_born.disconnect();
    m_hear_end.disconnect();
    m_world->on_sensor(m_track_area, nullptr);
    m_world->on_sensor(m_hit_area, nullptr);
    keep_still();
    m_figure->stop();
    // A fall the end cut short still lies as the fallen lie.
    if (fallen) {
        m_figure->set_frame_index(m_figure->frame_count() - 1);
        m_figure->opacity = 0.5;
    }
}

// --- reports and events -----------------------------------------------------------------

void Actor::on_sensor(engine::ShapeId sensor, engine::BodyId other, bool entered) {
    engine::Node* body = m_field.node_of(other);
    if (!body || body == this) return;
    if (sensor == m_track_area) {
        if (entered) on_sensed(body);
        return;
    }
    if (entered) {
        on_reached(body);
        return;
    }
    const bool alive = m_previous != ActorState::Dead && m_previous != ActorState::Ended && m_state != ActorState::Dead;
    if (alive && m_attack_target.is(body)) on_reach_lost(body);
}

void Actor::on_sensed(engine::Node* body) {
    if (!can_track(body)) return;
    if (std::none_of(m_tracked.begin(), m_tracked.end(), [body](const engine::NodeRef& r) { return r.is(body); }))
        m_tracked.push_back(engine::NodeRef(body));
    // The first one noticed becomes the target. A later one replaces it only if that target is
    // dead and nothing is being attacked; otherwise it just waits in m_tracked.
    if (!m_target) {
        set_target(body);
        request(ActorState::Moving);
    } else if (is_dead_body(m_target.get()) && !m_attack_target) {
        set_target(body);
        request(ActorState::Moving);
    }
    m_field.events().track_body.emit(engine::NodeRef(body), engine::NodeRef(this));
}

void Actor::on_reached(engine::Node* body) {
    // Relies on the order of the enum, where Idle and Moving lie below Attacking. An opponent is
    // turned down while a strike runs or an attack target is held, even in the pause between
    // strikes, and is not stored for later.
    if (!in_living_range(m_previous) || number(m_state) >= number(ActorState::Attacking)) return;
    if (m_attack_target || !is_opponent(body)) return;
    m_attack_target = engine::NodeRef(body);
    request(ActorState::Attacking);
}

void Actor::on_track(const engine::NodeRef& tracked, const engine::NodeRef& tracker_ref) {
    engine::Node* tracker = tracker_ref.get();
    if (!tracked.is(this) || !tracker) return;
    // One tracker counts once, however often it senses this actor again.
    if (std::any_of(m_trackers.begin(), m_trackers.end(), [tracker](const engine::NodeRef& r) { return r.is(tracker); }))
        return;
    m_trackers.push_back(engine::NodeRef(tracker));
    ++m_tracked_count;
}

void Actor::on_hit(const engine::NodeRef& body, double power) {
    if (!body.is(this) || !in_living_range(m_previous) || m_state == ActorState::Dead) return;
    m_health_bar->visible = true;
    m_health -= power;
    // Enemies keep whole health. From 10, a hit of 2.5 leaves 7, not 7.5, and a remainder of 0.6
    // becomes 0 and kills. Fighters keep the fraction.
    if (!is_fighter()) m_health = std::trunc(m_health);
    m_health_bar->value = std::max(0.0, m_health);
    if (m_health <= 0) request(ActorState::Dead);
}

void Actor::on_dead(const engine::NodeRef& dead_ref) {
    engine::Node* dead = dead_ref.get();
    if (!dead || dead == this) return;
    auto it = std::find_if(m_trackers.begin(), m_trackers.end(), [dead](const engine::NodeRef& r) { return r.is(dead); });
    if (it != m_trackers.end()) {
        m_trackers.erase(it);
        --m_tracked_count;
    }
    // Before on_other_dead, so first_tracked() cannot hand the dead unit back as the next target.
    forget_tracked(dead);
    if (m_target.is(dead) || (!m_target && !m_attack_target)) on_other_dead(dead);
}

// --- helpers ----------------------------------------------------------------------------

engine::Node* Actor::first_tracked() const {
    for (const engine::NodeRef& r : m_tracked)
        if (r) return r.get();
    return nullptr;
}

void Actor::forget_tracked(const engine::Node* node) {
    std::erase_if(m_tracked, [node](const engine::NodeRef& r) { return !r || r.is(node); });
}

bool Actor::is_dead_body(const engine::Node* node) {
    auto* actor = dynamic_cast<const Actor*>(node);
    return actor && actor->health() <= 0;
}

bool Actor::previous_in_living_range() const { return in_living_range(m_previous); }

Vec2 Actor::position_of(const engine::Node* node) const {
    // With no node it gives the unit's own position, so the way to it comes out as zero length.
    return node ? m_field.to_local(node->global_position()) : position;
}

Vec2 Actor::spawn_point() const { return m_bullet_spawner->global_position(); }

// Expects a direction of length 1: a longer one would raise the speed and push the bullet spawner
// beyond 30 from the centre. A zero one stops the unit, keeps its facing, and makes fire() shoot
// straight ahead.
void Actor::head(Vec2 dir) {
    m_direction = dir;
    m_velocity = dir * m_values.speed;
    m_world->set_velocity(m_body, m_velocity);
    face(dir);
}

void Actor::press_on() { m_world->set_velocity(m_body, m_velocity); }

void Actor::fire() {
    auto& sound = m_parts.sound;
    if (m_values.type == 0) {
        sound.play_sfx("RoleShortAttack");
        m_field.events().hit.emit(m_attack_target, m_values.power);
        return;
    }
    const Vec2 ahead = is_fighter() ? Vec2{0, -1} : Vec2{0, 1};
    const Vec2 dir = m_direction.length() > 0 ? m_direction : ahead;
    sound.play_sfx(is_fighter() ? "RoleHighAttack" : "EnemyHighAttack");
    m_field.events().spawner_bullet.emit(is_fighter() ? 0 : 1, dir, spawn_point(), m_values.power);
}

void Actor::keep_still() {
    m_velocity = {};
    m_world->set_velocity(m_body, {});
}

void Actor::face(Vec2 dir) {
    if (dir.length() <= 0) return;
    m_facing = dir;
    // At rotation 0 fighters face up and enemies down; y grows downwards.
    const double radians = is_fighter() ? std::atan2(dir.x, -dir.y) : std::atan2(-dir.x, dir.y);
    // A fighter heading right, (1, 0), gets 90 degrees and an enemy -90, since the enemy turns
    // from facing down. The world takes radians, the sprite degrees.
    m_world->set_angle(m_body, radians);
    m_figure->rotation = radians * 180 / std::numbers::pi;
    m_bullet_spawner->position = dir * (body_radius + 8);
}

void Actor::hide_figure(bool hidden) { m_figure->visible = !hidden; }

bool Actor::is_health_bar_shown() const { return m_health_bar->visible; }

void Actor::physics_process(double) {
    position = m_world->position(m_body);
    // Steering goes on in the pause after a strike too, when m_state is Idle and m_previous still
    // Attacking. A hatching unit is neither steered nor stopped.
    if (in_living_range(m_previous) && number(m_state) < number(ActorState::Attacking) && number(m_state) >= 0)
        steer();
    else if (m_previous != ActorState::Hatching)
        keep_still();
}

void Actor::describe(nlohmann::json& out) const {
    Node::describe(out);
    out["state"] = number(m_state);
    out["previous_state"] = number(m_previous);
    out["health"] = m_health;
    out["max"] = m_max_health;
    out["value"] = m_health;
    out["target"] = m_target ? m_target.get()->name() : "";
    out["attack_target"] = m_attack_target ? m_attack_target.get()->name() : "";
    out["tracked_count"] = m_tracked_count;
    out["animation"] = m_figure->animation();
    out["health_bar"] = m_health_bar->visible;
}

}  // namespace game
