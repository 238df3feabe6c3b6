/*
 * Gathers the hub's members and services into the bundle each subsystem takes; the lists are
 * positional, so their order must match the struct they fill, and the four wider ones begin with
 * the common `screen_parts`.
 */
#include "game/HubParts.h"

#include "core/Mining.h"

namespace game {

ScreenParts screen_parts(Mining& hub) {
    return {hub.events, hub.ledger, hub.tables, hub.state, hub.art(), hub.sound(), hub.log(), hub.random()};
}

MiningParts mining_parts(Mining& hub) { return {screen_parts(hub), hub.ads, hub.videos, hub.app_notice, hub.clock()}; }

ExploreParts explore_parts(Mining& hub) { return {screen_parts(hub), hub.ads, hub.clock()}; }

ShopParts shop_parts(Mining& hub) {
    return {screen_parts(hub), hub.ads, hub.videos, hub.preferences, hub.app_notice, hub.os_name()};
}

BattleParts battle_parts(Mining& hub) { return {screen_parts(hub), hub.ads, hub.videos, hub.preferences, hub.clock()}; }

}  // namespace game
