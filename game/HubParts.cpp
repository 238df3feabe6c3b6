#include "game/HubParts.h"

#include "core/Mining.h"

namespace game {

MiningParts mining_parts(Mining& hub) {
    return {hub.events, hub.ledger, hub.tables, hub.state,  hub.ads,    hub.videos,
            hub.app_notice, hub.art(), hub.sound(), hub.log(), hub.random(), hub.clock()};
}

ExploreParts explore_parts(Mining& hub) {
    return {hub.events, hub.ledger, hub.tables, hub.state, hub.ads, hub.art(), hub.sound(), hub.log(), hub.random(), hub.clock()};
}

ShopParts shop_parts(Mining& hub) {
    return {hub.events,     hub.ledger, hub.tables,  hub.state, hub.ads,      hub.videos,   hub.preferences,
            hub.app_notice, hub.art(),  hub.sound(), hub.log(), hub.random(), hub.os_name()};
}

BattleParts battle_parts(Mining& hub) {
    return {hub.events,      hub.ledger, hub.tables,  hub.state, hub.ads,      hub.videos,
            hub.preferences, hub.art(),  hub.sound(), hub.log(), hub.random(), hub.clock()};
}

}  // namespace game
