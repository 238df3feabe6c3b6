// Typed table access of the store and of commits, compiled once here for every table record,
// so that their headers need only the JSON declarations.
#include <memory>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "core/SaveStore.h"
#include "core/TableCommit.h"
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
#include "core/records/Table.h"
#include "core/records/TableRecords.h"
#include "core/records/UnlockingMine.h"

namespace game {

template <class R>
std::vector<R> SaveStore::read(const std::string& path) {
    if (auto typed = typed_copy(path, typeid(R))) return *static_cast<const std::vector<R>*>(typed.get());
    auto doc = load_json_file(path);
    if (!doc) return {};
    // A bad field is reported once per version of the file, not at every read of it.
    const bool first = m_reported.insert(path).second;
    auto records = read_table<R>(*doc, R::table_file, first ? m_log : m_quiet);
    keep_typed_copy(path, typeid(R), std::make_shared<const std::vector<R>>(records));
    return records;
}

template <class R>
bool SaveStore::write(const std::string& path, const std::vector<R>& records) {
    return save_json_file(path, write_table(records));
}

template <class R>
std::vector<R> TableCommit::read_at(const std::string& path) {
    if (const nlohmann::json* doc = staged(path)) return read_table<R>(*doc, R::table_file, m_quiet);
    return m_store.read<R>(path);
}

template <class R>
void TableCommit::write_at(const std::string& path, const std::vector<R>& records) {
    stage(path, write_table(records));
}

#define STARHIVE_TYPED_TABLE(R, ...)                                                 \
    template std::vector<R> SaveStore::read<R>(const std::string&);                  \
    template bool SaveStore::write<R>(const std::string&, const std::vector<R>&);    \
    template std::vector<R> TableCommit::read_at<R>(const std::string&);             \
    template void TableCommit::write_at<R>(const std::string&, const std::vector<R>&);
STARHIVE_TABLE_RECORDS(STARHIVE_TYPED_TABLE)
#undef STARHIVE_TYPED_TABLE

}  // namespace game
