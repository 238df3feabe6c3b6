/*
 * A save is prepared through a first game, and a second game is then started on it, so the menu
 * under test reads its planets, limit and buffs as it would after a normal start. A test calls
 * boot_menu before using the menu or changing tables, and may call it again for another setup.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Mining.h"
#include "core/records/Intensify.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "mining/MainMenu.h"
#include "support/GameFixture.h"

namespace game::testing {

// The main scene with its menu slid into place, on save tables set up beforehand.
class MenuFixture : public GameFixture {
protected:
    struct Setup {
        int held = 1;                                 // planets 1..held, in that order
        int limit = 3;                                // unlock_planet_limit
        std::vector<std::pair<int, int>> buffs;       // intensify record position, level
    };

    void boot_menu(const Setup& setup) {
        make_game();
        game->boot();
        ASSERT_TRUE(press("LoginButton"));  // seeds the save tables
        Mining& hub = game->hub();
        auto planets = table<Planet>();
        for (std::size_t i = 0; i < planets.size(); ++i) {
            // Positions count from 0 and orders from 1: with held = 2, records 0 and 1 get orders
            // 1 and 2 and the rest get 0.
            const bool held = static_cast<int>(i) < setup.held;
            planets[i].is_unlock = held ? 2 : 0;
            planets[i].unlock_order = held ? static_cast<int>(i) + 1 : 0;
        }
        hub.tables.write(planets);
        PlayerRecord p = player();
        p.unlock_planet_num = setup.held;
        p.unlock_planet_limit = setup.limit;
        hub.save_player(p);
        auto buffs = table<Intensify>();
        // Levels are cleared first, so that only the buffs named in the setup count.
        for (auto& b : buffs) b.intensify_unlock_level = 0;
        hub.tables.write(buffs);
        set_buff_levels(setup.buffs);
        // The first game must be gone before the second is made, which then builds its menu from
        // the saved tables.
        game.reset();
        make_game();
        boot_to_main_scene();
        advance(0.5);
        clear_records();
    }

    // Writes the table and raises no event; a running menu learns of the change when the test
    // emits update_task_list.
    void set_buff_levels(const std::vector<std::pair<int, int>>& levels) {
        Mining& hub = game->hub();
        auto buffs = table<Intensify>();
        for (auto [index, level] : levels) buffs.at(static_cast<std::size_t>(index)).intensify_unlock_level = level;
        hub.tables.write(buffs);
    }

    MainMenu* menu() { return find_as<MainMenu>("ButtonUI"); }
    std::string text_of(const std::string& path) {
        nlohmann::json j;
        engine::Node* n = find(path);
        if (!n) return "<missing " + path + ">";
        n->describe(j);
        return j.value("text", std::string());
    }
};

}  // namespace game::testing
