/*
 * Maps a table's file name to the number ranges of its record type by comparing the name with the
 * listed tables in turn.
 */
#include "core/records/TableRanges.h"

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

std::vector<KeyRange> table_field_ranges(std::string_view file_name) {
// Expands to one test per table, and the first match returns; the hub member names arrive in the
// dots and are dropped.
#define STARHIVE_RANGES_IF_NAMED(R, ...) \
    if (file_name == R::table_file) return field_ranges<R>();
    STARHIVE_TABLE_RECORDS(STARHIVE_RANGES_IF_NAMED)
#undef STARHIVE_RANGES_IF_NAMED
    return {};
}

}  // namespace game
