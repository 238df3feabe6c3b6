#pragma once
#include "core/records/MineKind.h"
#include "engine/gfx/Geometry.h"
#include "engine/nav/PathFollower.h"

namespace game {

class OreCarrier;

// One carrier's walk as plain data, kept by its CarrierField: what it carries, where it is
// on its path and by when it delivers. `node` shows it while its planet is on show.
struct CarrierTrip {
    MineKind kind;
    int level = 0;
    double value = 0;
    int ore_texture = 0;
    int insect_frame = 0;
    engine::PathFollower follower;
    double deadline = 0;  // field time by which it delivers whatever happens
    OreCarrier* node = nullptr;

    int agent = -1;           // crowd agent while steering around others
    bool plain_only = false;  // stuck once among others, or off the ground: walks plainly
    bool arrived = false;
    double check_time = 0;    // last progress check among others
    engine::Vec2 check_pos{};
};

}  // namespace game
