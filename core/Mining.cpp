/*
 * Builds the hub's parts and wires them to each other, then gives the store its journal path and
 * routes its failures to the toast event.
 */
#include "core/Mining.h"

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/DataFiles.h"
#include "core/SaveStore.h"
#include "core/records/TableInfo.h"

namespace game {

// Members are built in the order the class declares them, whatever the order here: the store must
// come before the tables, preferences and backups that take *m_store, and the tables, events and
// preferences before the ledger.
Mining::Mining(const HubServices& s)
    : services(s),
      paths(s.data_dir, s.resource_dir),
      m_store(std::make_unique<SaveStore>(s.log)),
      tables(*m_store, paths),
      preferences(*m_store, s.data_dir),
      backups(*m_store, s.data_dir),
      ledger(tables, events, preferences, s.log),
      videos(s.sdk, ledger, tables),
      ads(s, paths, state, videos, events),
      photo_resource(s.art.photo_frames),
      battle_resource(s.art.battle_frames),
      gift_resource(s.art.gift_resource) {
    m_store->set_journal_path(save_path_for(s.data_dir, data_file::journal));
    m_store->set_on_failure([this] { events.toast.emit(save_failed_toast); });
}

// Defined here because unique_ptr needs the complete SaveStore type to delete it.
Mining::~Mining() = default;

std::optional<nlohmann::json> Mining::load_json_file(const std::string& path) { return m_store->load_json_file(path); }

void Mining::save_json_file(const std::string& path, const nlohmann::json& data) { m_store->save_json_file(path, data); }

}  // namespace game
