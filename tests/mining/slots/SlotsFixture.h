/*
 * Lets a test run the game on saves of its own making. A first game is started only so that the
 * save tables exist; the test's edit rewrites them, that game is dropped, and a second one loads
 * the result. The static setters are therefore meant for the edit step, on the hub they are
 * handed, while the lookups below them read the game now running.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Mining.h"
#include "core/records/Intensify.h"
#include "core/records/LoadMine.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "mining/MineSlot.h"
#include "mining/PlanetView.h"
#include "support/GameFixture.h"

namespace game::testing {

// The real game started on save tables a test has shaped first.
class SlotsFixture : public GameFixture {
protected:
    struct Built {
        int planet_id, order, level;
    };

    // Seeds the save tables, lets `edit` change them, then starts a fresh game on them
    // (`before_boot` runs on the new game before its main scene is made).
    void start_with(const std::function<void(Mining&)>& edit, const std::function<void(Mining&)>& before_boot = {}) {
        // The login press has to come before the edit, since the edit reads and rewrites the
        // seeded tables. A failed press leaves only this function, not the calling test.
        make_game();
        game->boot();
        ASSERT_TRUE(press("LoginButton"));
        edit(game->hub());
        restart(before_boot);
    }
    // A stop without any notice, and a new start on the same saves.
    void restart(const std::function<void(Mining&)>& before_boot = {}) {
        // The old game is gone before the next one is made, so the two never share the save
        // folder.
        game.reset();
        make_game();
        if (before_boot) before_boot(game->hub());
        boot_to_main_scene();
        // Drops what the start itself played or showed, so that tests see only the results of
        // their own presses.
        clear_records();
    }

    static void set_built(Mining& h, const std::vector<Built>& built) {
        std::vector<LoadMine> rows;
        // Equal entries stay separate records, which is how a test gives one slot two of them.
        for (const Built& b : built) rows.push_back({b.planet_id, b.order, b.level});
        h.tables.write(rows);
    }
    static void set_coins(Mining& h, double coins) {
        PlayerRecord p = h.player();
        p.star_coin = coins;
        h.save_player(p);
    }
    // Buff record `index` bought to `level` and worth `value` there.
    static void set_buff(Mining& h, std::size_t index, int level, double value) {
        auto buffs = h.tables.read<Intensify>();
        buffs[index].intensify_unlock_level = level;
        buffs[index].intensify_initial_val = value;
        // With no growth per level, the value holds whatever the level is.
        buffs[index].intensify_lv_val = 0;
        h.tables.write(buffs);
    }
    static void set_income(Mining& h, int planet_id, double income) {
        auto planets = h.tables.read<Planet>();
        // Rows are found by position: planet 1 is row 0, so ids must start at 1 and follow the
        // table's order.
        planets[static_cast<std::size_t>(planet_id - 1)].income = income;
        h.tables.write(planets);
    }

    std::string slot_path(int order, const std::string& part = "") const {
        std::string p = "PlanetView1/MineSlot" + std::to_string(order);
        return part.empty() ? p : p + "/" + part;
    }
    MineSlot* slot(int order) { return find_as<MineSlot>(slot_path(order)); }
    bool shown(const std::string& path) {
        engine::Node* n = find(path);
        return n && n->is_visible_in_tree();
    }
    std::string label(const std::string& path) {
        if (auto* l = find_as<engine::Label>(path)) return l->text;
        // A missing node gives a text no test expects, even one that expects an empty label, and
        // the failure then prints the path.
        return "<no label at " + path + ">";
    }
    std::string bbcode(const std::string& path) {
        if (auto* t = find_as<engine::RichText>(path)) return t->bbcode();
        return "<no rich text at " + path + ">";
    }
    bool disabled(const std::string& path) {
        auto* b = find_as<engine::Button>(path);
        // A missing button counts as disabled, so only a false result proves that the button is
        // there.
        return !b || b->is_disabled();
    }
    int records_of(int planet_id, int order) {
        int n = 0;
        for (const LoadMine& r : table<LoadMine>())
            if (r.planet_id == planet_id && r.mine_order_id == order) ++n;
        return n;
    }
    bool played(const std::string& sfx) const {
        for (auto& s : played_effects())
            if (s == sfx) return true;
        return false;
    }
    bool toasted(const std::string& text) const {
        for (auto& t : toasts())
            if (t == text) return true;
        return false;
    }
};

}  // namespace game::testing
