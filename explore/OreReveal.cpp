/*
 * Builds the ore line of a planet in two passes: the id list is first cut down to distinct,
 * readable ids, which are then turned into coloured names through the mine table.
 */
#include "explore/OreReveal.h"

#include <algorithm>
#include <vector>

#include "core/Ledger.h"
#include "core/Tables.h"
#include "core/records/IdList.h"
#include "core/records/MineKind.h"
#include "core/records/Planet.h"

namespace game {

std::string revealed_ore_line(Tables& tables, Ledger& ledger, engine::Log& log, const Planet& planet) {
    const auto mines = tables.read<MineKind>();
    std::vector<int> ids;
    for (const auto& id : split_id_list(planet.bind_mine)) {
        if (!id) {
            log.line("explore: planet " + std::to_string(planet.planet_id) + " names a mine that is no id: '" +
                           planet.bind_mine + "'");
        } else if (std::find(ids.begin(), ids.end(), *id) == ids.end()) {
            ids.push_back(*id);
        }
    }
    std::string out;
    for (int id : ids) {
        // Ids count from 1 and rows from 0, so id 3 reads mines[2]; an id outside the table is
        // left out without a log line.
        if (id < 1 || id > static_cast<int>(mines.size())) continue;
        const std::string& name = mines[static_cast<std::size_t>(id - 1)].mine_name;
        std::string coloured = ledger._ore_color(id, name);
        // The plain name stands in when the colouring gives an empty text.
        out += (coloured.empty() ? name : coloured) + " ";
    }
    return out;
}

}  // namespace game
