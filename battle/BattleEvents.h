#pragma once
#include <string>

#include "core/HubEvent.h"
#include "engine/scene/NodeRef.h"

namespace game {

// The events raised and heard only inside the campaign's screens and actors, each with who
// raises it -> who hears it. The game owns one set for its whole run, beside the hub; the
// events are named in the hub's registry, so the driver raises and logs them as any other.
struct BattleEvents {
    explicit BattleEvents(EventRegistry& r) : registry(r) {}
    EventRegistry& registry;

    // A roster entry -> the squad setup, which shows that unit.
    HubEvent<int> check_role_desc{registry, "check_role_desc"};
    // The squad changes -> the roster entries, which play the change.
    HubEvent<int, int> update_role_state{registry, "update_role_state"};
    // The battle screen -> the actors, which stop.
    HubEvent<> end_battle{registry, "end_battle"};
    // An actor or a projectile -> the actors and the battle screen.
    HubEvent<const engine::NodeRef&, double> hit{registry, "hit"};
    // An actor -> the actors and the battle screen.
    HubEvent<const engine::NodeRef&> battle_dead{registry, "battle_dead"};
    // An actor -> the actors.
    HubEvent<const engine::NodeRef&, const engine::NodeRef&> track_body{registry, "track_body"};
    // An actor -> the battle screen, which fires the projectile.
    HubEvent<int, engine::Vec2, engine::Vec2, double> spawner_bullet{registry, "spawner_bullet"};
    // A fighter starting to hatch -> the battle screen, which plays its hatching.
    HubEvent<const std::string&, engine::Vec2> worm_born{registry, "worm_born"};
    // The battle screen, a hatching played -> the fighter just born.
    HubEvent<const std::string&> born_play_end{registry, "born_play_end"};
};

}  // namespace game
