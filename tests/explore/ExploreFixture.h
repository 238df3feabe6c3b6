#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Mining.h"
#include "core/records/Adventure.h"
#include "core/records/Intensify.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "explore/ExploreFactory.h"
#include "explore/ExploreScreen.h"
#include "game/HubParts.h"
#include "game/MainScene.h"
#include "mining/PlanetView.h"
#include "support/GameFixture.h"

namespace game::testing {

// The booted game with helpers to edit the saves and to run explorations with chosen draws.
class ExploreFixture : public GameFixture {
protected:
    // Long enough for the slide out, the one-second roll animation and the slide in.
    static constexpr double roll_seconds = 1.6;

    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
        put_guide_away();
    }
    // A new player's guide lies over everything and takes the presses; these tests are not about it.
    void put_guide_away() {
        if (engine::Node* guide = find("MainScene/NewGuide")) guide->visible = false;
    }

    Mining& hub() { return game->hub(); }

    void edit_player(const std::function<void(PlayerRecord&)>& change) {
        PlayerRecord p = player();
        change(p);
        hub().save_player(p);
    }
    void edit_planets(const std::function<void(std::vector<Planet>&)>& change) {
        auto t = table<Planet>();
        change(t);
        hub().tables.write(t);
    }
    void edit_events(const std::function<void(std::vector<Adventure>&)>& change) {
        auto t = table<Adventure>();
        change(t);
        hub().tables.write(t);
    }
    // Gives intensify record `position` one bought level worth `value`.
    void set_buff(int position, double value) {
        auto t = table<Intensify>();
        auto& r = t[static_cast<std::size_t>(position)];
        r.intensify_initial_val = value;
        r.intensify_lv_val = 0;
        r.intensify_unlock_level = 1;
        hub().tables.write(t);
    }
    // Restarts the game on the saves as they are, so the main scene shows the held planets.
    void restart() {
        make_game();
        boot_to_main_scene();
        put_guide_away();
    }

    ExploreScreen* open() {
        auto node = make_explore_screen(explore_parts(hub()), planet_view_adder(*game->main_scene(), hub()));
        screen = dynamic_cast<ExploreScreen*>(game->main_scene()->add_child(std::move(node)));
        advance(0.3);
        return screen;
    }
    // One exploration with the roll `r` and, if given, the pick among the candidates.
    void explore_with(int r, std::optional<int> pick = std::nullopt) {
        hub().random().clear_queue();
        hub().random().queue(r);
        if (pick) hub().random().queue(*pick);
        ASSERT_TRUE(press("ExploreScreen/ExploreButton"));
        advance(roll_seconds);
    }
    // Again from the result's explore-again button, as a player would.
    void explore_again(int r, std::optional<int> pick = std::nullopt) {
        hub().random().clear_queue();
        hub().random().queue(r);
        if (pick) hub().random().queue(*pick);
        ASSERT_TRUE(press("ExploreScreen/RenewExplore"));
        advance(roll_seconds);
    }
    bool shown(const std::string& path) {
        engine::Node* n = find(path);
        return n && n->is_visible_in_tree();
    }
    template <class T>
    T* in_screen(const std::string& path) { return find_as<T>("ExploreScreen/" + path); }
    bool contains(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }

    ExploreScreen* screen = nullptr;
};

}  // namespace game::testing
