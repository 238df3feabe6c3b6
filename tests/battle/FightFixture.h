#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/Actor.h"
#include "battle/BattleEvents.h"
#include "battle/BattleField.h"
#include "battle/BattleScreen.h"
#include "core/Mining.h"
#include "game/HubParts.h"
#include "support/GameFixture.h"

namespace game::testing {

// The booted game with a battle screen made as the star map's invade makes it, and helpers
// to deploy a squad and to shape the battle and unit tables.
class FightFixture : public GameFixture {
protected:
    // The preparation slides and the camera move before the timers run.
    static constexpr double start_seconds = 0.45;

    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
    }

    Mining& hub() { return game->hub(); }
    BattleEvents& battle_events() { return game->battle_events(); }

    template <class R>
    void edit(const std::function<void(std::vector<R>&)>& change) {
        auto t = hub().tables.read<R>();
        change(t);
        hub().tables.write(t);
    }
    void edit_roles(const std::function<void(std::vector<Role>&)>& change) { edit<Role>(change); }
    void edit_enemies(const std::function<void(std::vector<Enemy>&)>& change) { edit<Enemy>(change); }
    void edit_battles(const std::function<void(std::vector<Battle>&)>& change) { edit<Battle>(change); }

    // Deploys the units in this order (the first is the earliest).
    void deploy(const std::vector<int>& ids, int level = 0) {
        edit_roles([&](std::vector<Role>& roles) {
            double t = start_time;
            for (int id : ids) {
                Role& r = roles[static_cast<std::size_t>(id)];
                r.state = 3;
                r.go_time = (t += 1);
                r.level = level;
            }
        });
    }

    // As the star map's invade does, the star map having raised open_battle when it opened.
    BattleScreen* open_battle() {
        hub().events.open_battle.emit();
        star_maps_made = 0;
        setups_made = 0;
        auto screen = std::make_unique<BattleScreen>(
            battle_parts(hub()), battle_events(),
            [this] {
                ++star_maps_made;
                return std::make_unique<engine::Node>("StarMap");
            },
            [this] {
                ++setups_made;
                return std::make_unique<engine::Node>("BattleSettings");
            });
        auto* raw = screen.get();
        game->main_scene()->add_child(std::move(screen));
        advance(0.3);
        return raw;
    }
    BattleScreen* screen() { return find_as<BattleScreen>("BattleScreen"); }

    void start_fight() {
        ASSERT_TRUE(press("StartBattleButton"));
        advance(start_seconds);
    }

    std::vector<Actor*> actors(bool fighters) {
        std::vector<Actor*> out;
        for (auto& c : screen()->field().items().children())
            if (auto* a = dynamic_cast<Actor*>(c.get()); a && a->is_fighter() == fighters) out.push_back(a);
        return out;
    }

    int star_maps_made = 0;
    int setups_made = 0;
};

}  // namespace game::testing
