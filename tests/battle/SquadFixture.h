#pragma once
#include <functional>

#include "battle/BattleSettings.h"
#include "core/Currency.h"
#include "core/Mining.h"
#include "game/BattleAssembly.h"
#include "support/GameFixture.h"

namespace game::testing {

// The main scene with the squad setup opened over it, as the battle screen opens it.
class SquadFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
        // The campaign area is open under the squad setup, as in the game.
        hub().events.open_battle.emit();
    }
    Mining& hub() { return game->hub(); }
    void edit_roles(const std::function<void(std::vector<Role>&)>& fn) {
        auto roles = table<Role>();
        fn(roles);
        hub().tables.write(roles);
    }
    // Marks every ore found (or not).
    void find_ores(bool found) {
        auto ores = table<Ore>();
        for (Ore& o : ores) o.is_unlock = found ? 1 : 0;
        hub().tables.write(ores);
    }
    void set_balance(int currency, double amount) {
        PlayerRecord p = player();
        *currency_field(p, currency) = amount;
        hub().save_player(p);
    }
    BattleSettings* open() {
        if (auto* old = find("BattleSettings")) {
            old->queue_free();
            advance(0.05);
        }
        auto screen = make_battle_factories(hub(), game->battle_events())->squad_setup();
        game->main_scene()->add_child(std::move(screen));
        advance(BattleSettings::slide_seconds + 0.05);
        clear_records();
        return find_as<BattleSettings>("BattleSettings");
    }
    bool shown(const std::string& path) {
        engine::Node* n = find("BattleSettings/" + path);
        return n && n->is_visible_in_tree();
    }
    engine::Button* button(const std::string& path) { return find_as<engine::Button>("BattleSettings/" + path); }
    // Scrolls the roster to the unit's entry, as a player would, and presses it.
    bool select(int role_id) {
        show_entry(role_id);
        return press("BattleSettings/SingleRole" + std::to_string(role_id) + "/RoleSelectBt");
    }
    void show_entry(int role_id) {
        auto* list = find_as<engine::ScrollList>("BattleSettings/RoleList");
        auto* entry = find_as<engine::Control>("BattleSettings/SingleRole" + std::to_string(role_id));
        if (list && entry) list->scroll_to_show(entry);
    }
};

}  // namespace game::testing
