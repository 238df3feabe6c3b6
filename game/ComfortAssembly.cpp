/*
 * Attaches the statistics keeper, the statistics and save panels and the backup timer to the main
 * scene as children, so they live as long as it does. The settings rows open the two panels. After
 * a save has been replaced, the save panel's callback swaps the whole scene for a new one, while
 * the hub stays and is shared by both.
 */
#include "game/ComfortAssembly.h"

#include "core/AffordHint.h"
#include "core/LookRefresh.h"
#include "core/Mining.h"
#include "core/SaveStore.h"
#include "core/StatsKeeper.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Timer.h"
#include "game/HubParts.h"
#include "shop/ComfortRows.h"
#include "shop/MusicSettings.h"
#include "shop/SaveCarePanel.h"
#include "shop/StatsPage.h"

namespace game {

namespace {
constexpr double backup_check_seconds = 10;

// Brings the main scene up anew on the save that has just replaced the tables, so nothing on
// show (pools, timers) still holds the old one; a save of an earlier version shows this one's looks.
void reload_main_scene(engine::Node& scene, Mining& hub, const std::function<std::unique_ptr<engine::Node>()>& make_scene) {
    // A scene already outside the tree has no place to put a successor, so nothing is changed.
    engine::Node* parent = scene.parent();
    if (!parent) return;
    refresh_looks(hub.tables, hub.log());
    // The callback belongs to a panel inside this scene, so the scene is only queued for deletion
    // here. Looks are refreshed before make_scene runs, so the new scene is built from the updated
    // tables.
    scene.queue_free();
    parent->add_child(make_scene());
}
}  // namespace

void add_comforts(engine::Node& scene, Mining& hub, MusicSettings& settings,
                  std::function<std::unique_ptr<engine::Node>()> make_scene) {
    auto* keeper = scene.add<StatsKeeper>(
        StatsKeeperParts{hub.events, hub.app_notice, hub.sdk(), hub.ledger, hub.store(), hub.data_dir()});
    // This function is stored in the hub, which can outlive the keeper. The NodeRef tells whether
    // the keeper still exists; without it the answer is 0.
    hub.state.recent_star_coin_earned = [ref = engine::NodeRef(keeper), keeper](double seconds) {
        return ref ? keeper->stats().star_coin_earned_in_last(seconds) : 0.0;
    };
    auto* stats = scene.add<StatsPage>(hub.tables, hub.art(), hub.sound(), *keeper, hub.preferences,
                                       [&hub] { return star_coin_rate(hub.state, hub.ledger); });
    auto* save_care = scene.add<SaveCarePanel>(shop_parts(hub), hub.backups,
                                               [&scene, &hub, make_scene = std::move(make_scene)] {
                                                   reload_main_scene(scene, hub, make_scene);
                                               });
    add_comfort_rows(settings, hub.art(), hub.preferences,
                     {[&settings, save_care] { settings.close(); save_care->open(); },
                      [&settings, stats] { settings.close(); stats->open(); }});

    auto* backups = scene.add<engine::Timer>("BackupTimer", backup_check_seconds, engine::Timer::Mode::Repeating);
    backups->timeout.connect(backups->life(), [&hub] { hub.backups.tick(hub.now()); });
    backups->start();
    // The timer first fires after a full period, so one check is made at once.
    hub.backups.tick(hub.now());
}

}  // namespace game
