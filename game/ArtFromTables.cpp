/*
 * Reads the default tables under the resource folder and turns their rows into picture counts and
 * per-picture traits. One SaveStore serves all the reads, and each table is handled on its own,
 * except that mine qualities come from the ore rows. A table that yields no rows leaves its fields
 * of ArtCounts as constructed. Texture lists are indexed by texture number, while units and
 * enemies follow row order.
 */
#include "game/ArtFromTables.h"

#include <algorithm>
#include <map>

#include "core/SaveStore.h"
#include "core/records/Adventure.h"
#include "core/records/Enemy.h"
#include "core/records/Intensify.h"
#include "core/records/MineKind.h"
#include "core/records/Ore.h"
#include "core/records/Planet.h"
#include "core/records/Role.h"
#include "core/records/TableInfo.h"

namespace game {

namespace {
template <class R>
std::vector<R> read_default(SaveStore& store, const std::string& resource_dir) {
    return store.read<R>(default_path_for(resource_dir + "/file", R::table_file));
}

// Gives the length of a list that every field(r) can index: 0, 4 and 2 give 5. Starting from -1
// makes it 0 when all indices are negative, so callers can cast it to size_t.
template <class R, class F>
int max_plus_one(const std::vector<R>& records, F field) {
    int m = -1;
    for (auto& r : records) m = std::max(m, field(r));
    return m + 1;
}
}  // namespace

ArtCounts art_counts_from_tables(const std::string& resource_dir, const std::string&, engine::Log& log) {
    ArtCounts counts;
    SaveStore store(log);
    auto planets = read_default<Planet>(store, resource_dir);
    if (!planets.empty()) {
        counts.planet_textures = max_plus_one(planets, [](const Planet& p) { return p.planet_texture; });
        // Texture numbers that no planet uses keep grade 1. The size comes from the largest index,
        // so the writes below need only rule out negatives.
        counts.planet_grades.assign(static_cast<std::size_t>(counts.planet_textures), 1);
        // Each ground is painted after the first planet that names it.
        std::map<std::string, int> backgrounds;
        for (auto& p : planets) {
            // Where planets share a texture, the last row sets its grade.
            if (p.planet_texture >= 0) counts.planet_grades[static_cast<std::size_t>(p.planet_texture)] = p.planet_lv;
            if (!p.background_texture.empty()) backgrounds.emplace(p.background_texture, p.planet_texture);
        }
        counts.first_backgrounds.clear();
        for (auto& p : planets)
            if (p.is_unlock == 2 && !p.background_texture.empty()) counts.first_backgrounds.push_back(p.background_texture);
        counts.background_textures.clear();
        counts.background_looks.clear();
        // The map yields names in sorted order, and both lists grow together: look i belongs to
        // background i.
        for (const auto& [name, texture] : backgrounds) {
            counts.background_textures.push_back(name);
            counts.background_looks.push_back(texture);
        }
    }
    auto ores = read_default<Ore>(store, resource_dir);
    if (!ores.empty()) {
        counts.ore_textures = max_plus_one(ores, [](const Ore& o) { return o.ore_texture; });
        counts.ore_qualities.assign(static_cast<std::size_t>(counts.ore_textures), 1);
        for (auto& o : ores)
            if (o.ore_texture >= 0) counts.ore_qualities[static_cast<std::size_t>(o.ore_texture)] = o.ore_quality;
    }
    auto mines = read_default<MineKind>(store, resource_dir);
    if (!mines.empty()) {
        counts.mine_textures = max_plus_one(mines, [](const MineKind& m) { return m.mine_texture; });
        counts.mine_qualities.assign(static_cast<std::size_t>(counts.mine_textures), 1);
        // Mines pair with ores by row, not by id: mine row 3 takes the quality of ore row 3. Mines
        // beyond the last ore row keep 1.
        for (std::size_t i = 0; i < mines.size() && i < ores.size(); ++i)
            if (mines[i].mine_texture >= 0)
                counts.mine_qualities[static_cast<std::size_t>(mines[i].mine_texture)] = ores[i].ore_quality;
    }
    auto events = read_default<Adventure>(store, resource_dir);
    if (!events.empty()) counts.event_icons = max_plus_one(events, [](const Adventure& a) { return a.adventure_icon; });
    auto buffs = read_default<Intensify>(store, resource_dir);
    if (!buffs.empty()) counts.buff_icons = max_plus_one(buffs, [](const Intensify& b) { return b.intensify_icon; });
    auto roles = read_default<Role>(store, resource_dir);
    if (!roles.empty()) {
        counts.units.clear();
        for (auto& r : roles) counts.units.push_back({r.walk_anima, r.hit_anima, r.death_anima, "", r.role_type, r.role_quality});
    }
    auto enemies = read_default<Enemy>(store, resource_dir);
    if (!enemies.empty()) {
        counts.enemies.clear();
        for (auto& e : enemies)
            counts.enemies.push_back({e.walk_anima, e.hit_anima, e.death_anima, e.idle_anima, e.enemy_type, 1});
    }
    return counts;
}

}  // namespace game
