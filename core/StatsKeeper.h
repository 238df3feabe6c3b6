#pragma once
#include <array>

#include "core/PlayStats.h"
#include "engine/platform/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

namespace engine {
class StoreSdk;
}

namespace game {

class Ledger;
class SaveStore;
struct HubEvents;

// What the stats keeper hears and saves through.
struct StatsKeeperParts {
    HubEvents& events;
    engine::Signal<engine::AppNotice>& app_notice;
    engine::StoreSdk& sdk;
    Ledger& ledger;
    SaveStore& store;
    std::string data_dir;
};

// Counts what the player's time builds from what the game announces: balances that rise or
// fall (star coins earned, explore points spent on explorations, boxes opened), planets
// taken and given up, buffs bought, rewarded videos watched, and time in the game. Saved in
// a file of its own a moment after each change, every 30 s of play and on leaving.
class StatsKeeper : public engine::Node {
public:
    explicit StatsKeeper(const StatsKeeperParts& parts);
    const char* type_name() const override { return "StatsKeeper"; }

    const PlayStats& stats() const { return m_stats; }
    // For what no event announces; saved like the rest.
    void count(double PlayStats::*counter, double amount = 1);
    void save();

    void process(double dt) override;
    // Planets announced while the main scene is assembled are held already: counting
    // starts once it is in the tree.
    void on_enter_tree() override;

private:
    void on_balance(int currency, double balance);

    StatsKeeperParts m_parts;
    std::string m_path;
    PlayStats m_stats;
    std::array<double, 14> m_balances{};
    bool m_dirty = false;
    bool m_counting_planets = false;
    double m_since_save = 0;
};

}  // namespace game
