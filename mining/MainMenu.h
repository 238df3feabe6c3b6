#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Task.h"
#include "engine/ui/Control.h"
#include "mining/MenuCues.h"
#include "mining/MenuIcons.h"
#include "mining/MiningParts.h"
#include "mining/ScreenFactories.h"

namespace engine {
class Button;
class Timer;
}

namespace game {

class CurrencyBar;
class OneCollection;
class PlanetBar;

// The menu's action buttons, which the assembly hands to the screens that work with them.
struct MenuButtons {
    engine::Button* explore = nullptr;
    engine::Button* battle = nullptr;
    engine::Button* gift = nullptr;
    engine::Button* achieve = nullptr;
    engine::Button* buff = nullptr;
    engine::Button* shop = nullptr;
};

// The main menu `ButtonUI`, always in front of the planet views: the dock with the menu
// tiles (`Button1`..`Button3` hold exploration, star map and boxes), the collection book,
// the buff screen's button, the shop, one-click collect, the planet bar and the currency
// bar. It steps aside while an on-demand screen is open and drops coins on every harvest.
class MainMenu : public engine::Control {
public:
    explicit MainMenu(const MiningParts& parts);
    MainMenu(const MiningParts& parts, const ScreenFactories& factories);
    const char* type_name() const override { return "MainMenu"; }

    // The on-demand screens the menu creates; an empty factory leaves that action idle.
    void set_factories(const ScreenFactories& factories) { m_factories = factories; }
    // What the red dots on the buttons follow; they are looked at again when balances
    // change, when a screen closes and every few seconds.
    void set_cues(MenuCues cues);
    void refresh_badges();

    CurrencyBar* currency_bar() const { return m_currency; }
    PlanetBar* planet_bar() const { return m_planets; }
    OneCollection* one_collection() const { return m_collect; }
    const MenuButtons& buttons() const { return m_buttons; }
    // Where `control`, one of the menu's, stands once the menu has slid in, wherever the
    // slide has it now.
    engine::Rect resting_rect(const engine::Control& control) const;

    // The harvest coins: a count by the amount, 0.1 s apart, from `CoinBronPoint`.
    engine::Task coin_drop(double amount);

private:
    using Factory = std::function<std::unique_ptr<engine::Node>()>;
    struct Slide {
        engine::Node* node;
        engine::Vec2 shown;
        engine::Vec2 hidden;
        bool settles;  // overshoots a little, then settles for 0.1 s
    };

    void build();
    void add_dock();
    void add_side_buttons();
    void wire_actions();
    // Creates a screen under the main scene; false (and one log line) when it is not built.
    bool open_screen(const Factory& factory, const char* what);
    void step_aside();
    void step_back();
    void add_slide(engine::Node* node, engine::Vec2 hidden, bool settles = false);
    void open_explore();

    MiningParts m_parts;
    ScreenFactories m_factories;
    MenuCues m_cues;
    engine::Timer* m_badges_due = nullptr;
    MenuIcons m_icons;
    CurrencyBar* m_currency = nullptr;
    PlanetBar* m_planets = nullptr;
    OneCollection* m_collect = nullptr;
    engine::Node* m_coin_point = nullptr;
    MenuButtons m_buttons;
    std::vector<Slide> m_slides;  // the menu's only tween slides these
};

}  // namespace game
