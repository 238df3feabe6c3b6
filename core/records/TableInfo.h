#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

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
#include "core/records/TableRecords.h"
#include "core/records/UnlockingMine.h"

namespace game {

// One of the fourteen tables, with the names of its default and save paths on the hub.
struct TableInfo {
    std::string_view file_name;       // "planet.json"
    std::string_view default_member;  // "planet_file0"
    std::string_view save_member;     // "planet_file"
};

#define STARHIVE_COUNT_TABLE(...) +1
inline constexpr std::size_t table_count = 0 STARHIVE_TABLE_RECORDS(STARHIVE_COUNT_TABLE);
#undef STARHIVE_COUNT_TABLE

// All fourteen tables in the order the first run copies them (core/records/TableRecords.h).
#define STARHIVE_TABLE_INFO(R, default_member, save_member) TableInfo{R::table_file, default_member, save_member},
inline constexpr std::array<TableInfo, table_count> table_list{{STARHIVE_TABLE_RECORDS(STARHIVE_TABLE_INFO)}};
#undef STARHIVE_TABLE_INFO
inline const std::array<TableInfo, table_count>& table_infos() { return table_list; }

// The place of a table in table_list by file name; table_count for none.
constexpr std::size_t table_index_of(std::string_view file_name) {
    for (std::size_t i = 0; i < table_count; ++i)
        if (table_list[i].file_name == file_name) return i;
    return table_count;
}

// A record type of one of the fourteen tables: it names its own file (`table_file`), and
// that file is in the list, so a record of no table cannot be read or staged as one.
template <class R>
concept TableRecord = requires { R::table_file; } && table_index_of(R::table_file) < table_count;

template <TableRecord R>
inline constexpr std::size_t table_index = table_index_of(R::table_file);

// A save path is the data directory's text followed directly by the file name, with no
// separator: data dir /a/b/app gives /a/b/appplanet.json.
std::string save_path_for(const std::string& data_dir, std::string_view file_name);
// The read-only default: the resource folder, a separator, the file name.
std::string default_path_for(const std::string& resource_dir, std::string_view file_name);

}  // namespace game
