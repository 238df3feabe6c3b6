#include "core/Mining.h"

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/SaveStore.h"
#include "core/records/Adv.h"
#include "core/records/Adventure.h"
#include "core/records/Battle.h"
#include "core/records/Enemy.h"
#include "core/records/Gift.h"
#include "core/records/Intensify.h"
#include "core/records/LoadMine.h"
#include "core/records/MineKind.h"
#include "core/records/MinePos.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "core/records/Role.h"
#include "core/records/TableInfo.h"
#include "core/records/TableRecords.h"
#include "core/records/UnlockingMine.h"

namespace game {

Mining::Mining(const HubServices& s)
    : services(s),
      paths(s.data_dir, s.resource_dir),
      m_store(std::make_unique<SaveStore>(s.log)),
      ledger(*m_store, paths, events, s.log),
      preferences(*m_store, s.data_dir),
      backups(*m_store, s.data_dir),
      photo_resource(s.art.photo_frames),
      battle_resource(s.art.battle_frames),
      gift_resource(s.art.gift_resource) {
    m_store->set_journal_path(save_path_for(s.data_dir, "commit.journal"));
    m_store->set_on_failure([this] { events.toast.emit(save_failed_toast); });
}

Mining::~Mining() = default;

std::optional<nlohmann::json> Mining::load_json_file(const std::string& path) { return m_store->load_json_file(path); }

void Mining::save_json_file(const std::string& path, const nlohmann::json& data) { m_store->save_json_file(path, data); }

template <class R>
std::vector<R> Mining::read(const std::string& path) {
    return m_store->read<R>(path);
}

template <class R>
bool Mining::write(const std::string& path, const std::vector<R>& records) {
    return m_store->write(path, records);
}

// The fourteen tables are the only records the hub reads and writes.
#define STARHIVE_HUB_TABLE(R)                                    \
    template std::vector<R> Mining::read<R>(const std::string&); \
    template bool Mining::write<R>(const std::string&, const std::vector<R>&);
STARHIVE_TABLE_RECORDS(STARHIVE_HUB_TABLE)
#undef STARHIVE_HUB_TABLE

}  // namespace game
