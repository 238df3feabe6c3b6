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
#include "core/records/UnlockingMine.h"

namespace game {

namespace {
template <class R, class... Rest>
std::vector<KeyRange> ranges_of(std::string_view file_name) {
    if (file_name == R::table_file) return field_ranges<R>();
    if constexpr (sizeof...(Rest) > 0) {
        return ranges_of<Rest...>(file_name);
    } else {
        return {};
    }
}
}  // namespace

std::vector<KeyRange> table_field_ranges(std::string_view file_name) {
    return ranges_of<Planet, MineKind, Ore, MinePos, LoadMine, PlayerRecord, Intensify, Adventure, UnlockingMine,
                     Battle, Role, Enemy, Gift, Adv>(file_name);
}

}  // namespace game
