#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/AdService.h"
#include "core/Backups.h"
#include "core/HubEvents.h"
#include "core/HubServices.h"
#include "core/Ledger.h"
#include "core/Preferences.h"
#include "core/RunState.h"
#include "core/TablePaths.h"
#include "core/Tables.h"
#include "core/VideoResults.h"
#include "core/records/LoadMine.h"
#include "core/records/PlayerRecord.h"
#include "core/records/UnlockingMine.h"
#include "engine/gfx/Atlas.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace game {

class TableCommit;

// Shown when progress cannot be saved (a full disk, a read-only folder).
inline constexpr const char* save_failed_toast = "进度保存失败，请检查存储空间";

// The hub `mining`, one per running game, composed of parts with one job each: the services
// it was handed, the table paths, the store, the events, the ledger and formats, and the
// run-wide state. Only the composition root and app/ see the hub: screens take the parts
// they use (game/HubParts.h hands them out); the named members below are the hub's own
// names for them.
class Mining {
public:
    explicit Mining(const HubServices& services);
    Mining(const Mining&) = delete;
    ~Mining();

    // --- parts ---------------------------------------------------------------------------
    const HubServices services;
    const TablePaths paths;
private:
    std::unique_ptr<SaveStore> m_store;
public:
    // Typed access to the fourteen tables: `tables.read<Enemy>()`, `TableCommit tx(tables)`.
    Tables tables;
    EventRegistry registry;
    HubEvents events{registry};
    // Back, close, pause and resume, as the platform reports them.
    engine::Signal<engine::AppNotice> app_notice;
    // The player's display choices and the save's rotating backups, in files of their own.
    Preferences preferences;
    Backups backups;
    Ledger ledger;
    // Rewarded-video results for the features, and the day's count of watched videos.
    VideoResults videos;
    RunState state;
    // Rewarded videos as the features ask for them.
    AdService ads;

    // A table path by file name, for code that walks every table or is told a name.
    std::string path_of(const std::string& file_name) const { return paths.path_of(file_name); }
    std::string shipped_path_of(const std::string& file_name) const { return paths.shipped_path_of(file_name); }

    // --- run-wide members ---------------------------------------------------------------
    std::string& ad_reward = state.ad_reward;
    InputGuard& is_handle_mouse_action = state.is_handle_mouse_action;
    LoadMine& update_mine_data = state.update_mine_data;
    UnlockingMine& update_unlocking_mine = state.update_unlocking_mine;
    const engine::Atlas& photo_resource;
    const engine::Atlas& battle_resource;
    const engine::Atlas& gift_resource;

    // --- store --------------------------------------------------------------------------
    std::optional<nlohmann::json> load_json_file(const std::string& path);
    void save_json_file(const std::string& path, const nlohmann::json& data);
    SaveStore& store() { return *m_store; }
    PlayerRecord player() { return ledger.player(); }
    bool save_player(const PlayerRecord& player) { return ledger.save_player(player); }
    PlayerRecord player(TableCommit& tx) { return ledger.player(tx); }
    void save_player(const PlayerRecord& player, TableCommit& tx) { ledger.save_player(player, tx); }

    // --- ledger and formats ------------------------------------------------------------
    bool is_update_currency(int currency_type, int opt_type, double num) {
        return ledger.is_update_currency(currency_type, opt_type, num);
    }
    bool is_update_currency(int currency_type, int opt_type, double num, TableCommit& tx) {
        return ledger.is_update_currency(currency_type, opt_type, num, tx);
    }
    static std::string currency_unit_mapping(double num) { return Ledger::currency_unit_mapping(num); }
    // A number for a label, in the notation the player chose (the suffix ladder by default).
    std::string number_text(double num) const { return ledger.number_text(num); }
    std::string _ore_color(int mine_id, const std::string& text) { return ledger._ore_color(mine_id, text); }
    static std::string _currency_type(int currency_type) { return Ledger::_currency_type(currency_type); }
    static std::string _role_type(int role_type_id) { return Ledger::_role_type(role_type_id); }
    static std::string quality_color(int quality) { return Ledger::quality_color(quality); }

    // --- services -----------------------------------------------------------------------
    engine::Log& log() const { return services.log; }
    engine::Clock& clock() const { return services.clock; }
    double now() const { return services.clock.now(); }
    engine::Random& random() const { return services.random; }
    SoundManager& sound() const { return services.sound; }
    engine::StoreSdk& sdk() const { return services.sdk; }
    const ArtSet& art() const { return services.art; }
    const std::string& os_name() const { return services.os_name; }
    const std::string& device_id() const { return services.device_id; }
    const std::string& data_dir() const { return services.data_dir; }
    const std::string& resource_dir() const { return services.resource_dir; }
};

}  // namespace game
