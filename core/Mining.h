#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/HubEvents.h"
#include "core/SaveStore.h"
#include "core/records/Tables.h"
#include "engine/gfx/Atlas.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace engine {
class SceneTree;
class StoreSdk;
}

namespace game {

class SoundManager;
class TableCommit;
struct ArtSet;

// What the hub is handed by the running game.
struct HubServices {
    engine::Log& log;
    engine::Clock& clock;
    engine::Random& random;
    SoundManager& sound;
    engine::StoreSdk& sdk;
    const ArtSet& art;
    std::string data_dir;      // as the platform reports it, no trailing separator
    std::string resource_dir;  // the folder holding file/
    std::string os_name;       // "Android", "Linux" ...
    std::string device_id;
};

// The hub `mining`: table paths, the store's two operations, the ledger and formats, the
// run-wide members and every event. One per running game, handed to screens by reference.
class Mining {
public:
    explicit Mining(const HubServices& services);
    Mining(const Mining&) = delete;

    // --- table paths: default (…0) and save --------------------------------------------
    std::string planet_file0, planet_file;
    std::string mine_file0, mine_file;
    std::string ore_file0, ore_file;
    std::string mine_pos_file0, mine_pos_file;
    std::string load_mine0, load_mine;
    std::string player_data0, player_data;
    std::string intensify_file0, intensify_file;
    std::string adventure_file0, adventure_file;
    std::string unlocking_mine0, unlocking_mine;
    std::string battle_file0, battle_file;
    std::string role_file0, role_file;
    std::string enemy_file0, enemy_file;
    std::string gift_file0, gift_file;
    std::string adv_file0, adv_file;
    // The save path (or default path with `default_table`) of a table by file name.
    std::string path_of(const std::string& file_name, bool default_table = false) const;

    // --- run-wide members ---------------------------------------------------------------
    std::string ad_reward;
    bool is_handle_mouse_action = false;
    LoadMine update_mine_data;
    UnlockingMine update_unlocking_mine;
    const engine::Atlas& photo_resource;
    const engine::Atlas& battle_resource;
    const engine::Atlas& gift_resource;

    // --- store --------------------------------------------------------------------------
    std::optional<nlohmann::json> load_json_file(const std::string& path) { return m_store.load_json_file(path); }
    void save_json_file(const std::string& path, const nlohmann::json& data) { m_store.save_json_file(path, data); }
    SaveStore& store() { return m_store; }
    template <class R>
    std::vector<R> read(const std::string& path) { return m_store.read<R>(path); }
    template <class R>
    bool write(const std::string& path, const std::vector<R>& records) { return m_store.write(path, records); }
    // The player record; defaults (and a log line) if the table holds none.
    PlayerRecord player();
    bool save_player(const PlayerRecord& player);

    // --- ledger and formats ------------------------------------------------------------
    bool is_update_currency(int currency_type, int opt_type, double num);
    // The same change staged into `tx`; update_currency is raised once `tx` commits.
    bool is_update_currency(int currency_type, int opt_type, double num, TableCommit& tx);
    static std::string currency_unit_mapping(double num);
    std::string _ore_color(int mine_id, const std::string& text);
    static std::string _currency_type(int currency_type);
    static std::string _role_type(int role_type_id);
    // Colour markup of quality 1..5 ("" outside).
    static std::string quality_color(int quality);

    // --- events and services ------------------------------------------------------------
    EventRegistry registry;
    HubEvents events{registry};
    // Back, close, pause and resume, as the platform reports them.
    engine::Signal<engine::AppNotice> app_notice;

    engine::Log& log() { return m_services.log; }
    engine::Clock& clock() { return m_services.clock; }
    double now() const { return m_services.clock.now(); }
    engine::Random& random() { return m_services.random; }
    SoundManager& sound() { return m_services.sound; }
    engine::StoreSdk& sdk() { return m_services.sdk; }
    const ArtSet& art() const { return m_services.art; }
    const std::string& os_name() const { return m_services.os_name; }
    const std::string& device_id() const { return m_services.device_id; }
    const std::string& data_dir() const { return m_services.data_dir; }
    const std::string& resource_dir() const { return m_services.resource_dir; }

private:
    HubServices m_services;
    SaveStore m_store;
};

}  // namespace game
