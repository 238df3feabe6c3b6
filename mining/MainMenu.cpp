/*
 * Lays out the main menu, moves it off and back on screen as other screens open and close, and
 * turns presses into screens and events. Building records a resting and a hidden position for the
 * moving groups in m_slides, and stepping aside, stepping back and resting_rect work from that
 * list. A press that opens a screen makes it through a factory first and then emits the open
 * event, which the menu also hears to get out of the way. Balance changes, closing screens and a
 * slow timer refresh the badges, while a harvest starts a task that sends coins to the currency
 * bar.
 */
#include "mining/MainMenu.h"

#include "engine/scene/Timer.h"

#include <algorithm>
#include <cmath>

#include "art/ArtSet.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/RunState.h"
#include "core/SoundManager.h"
#include "core/Tables.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Tween.h"
#include "mining/CurrencyBar.h"
#include "mining/Drop.h"
#include "mining/MenuButton.h"
#include "mining/MenuDock.h"
#include "mining/OneCollection.h"
#include "mining/PlanetBar.h"

namespace game {

namespace {
constexpr double screen_w = 750, screen_h = 1334;
constexpr double dock_y = 1150;
constexpr double tile = 128;         // side of the dock tiles
constexpr double hero_tile = 152;    // the exploration tile stands out
constexpr double column = 146;       // distance between dock columns
constexpr double first_column = 20;  // left edge of the first tile
constexpr double tile_y = dock_y + 22;
constexpr double settle_rise = 14;
constexpr double slide_seconds = 0.2, settle_seconds = 0.1;
constexpr double coin_pause = 0.1;
constexpr double badge_look_seconds = 5, badge_delay_seconds = 0.25;
constexpr engine::Vec2 coin_birth{375, 990};
constexpr double side_buttons_y = 124;

// Centres a tile of any width on its column. In column 2 a tile of 128 starts at 312 and one of
// 152 at 300, and both have their middle at 376.
double column_x(int k, double width) { return first_column + k * column + (tile - width) / 2; }
}  // namespace

MainMenu::MainMenu(const MiningParts& parts) : MainMenu(parts, ScreenFactories{}) {}

MainMenu::MainMenu(const MiningParts& parts, const ScreenFactories& factories)
    : engine::Control("ButtonUI", {screen_w, screen_h}), m_parts(parts), m_factories(factories),
      m_icons(make_menu_icons()) {
    // The nodes must exist before the wiring, which connects straight to the buttons and the
    // planet bar. The slides must be filled before the loop below can hide them.
    build();
    wire_actions();
    // Everything waits off screen; the main scene's first close_explore slides it in.
    for (const Slide& s : m_slides) s.node->position = s.hidden;
}

void MainMenu::build() {
    m_planets = add<PlanetBar>(m_parts.events, m_parts.ledger, m_parts.tables, m_parts.art, m_parts.sound, m_parts.log,
                                m_icons.lock);
    m_planets->position = {0, dock_y - PlanetBar::height - 8};
    // The position has to be set before this call, because add_slide takes the node's current
    // position as its resting place.
    add_slide(m_planets, {0, screen_h + 20});
    add_dock();
    add_side_buttons();
    m_coin_point = add<engine::Node>("CoinBronPoint");
    m_coin_point->position = coin_birth;
    // The currency bar is not added to the slides, so it stays in place when the menu steps aside.
    m_currency = add<CurrencyBar>(m_parts.events, m_parts.ledger, m_parts.art, m_parts.sound, m_parts.random, m_icons);
}

void MainMenu::add_dock() {
    auto* dock = add<MenuDock>();
    dock->position = {0, dock_y};
    add_slide(dock, {0, screen_h + 20});

    auto tile_button = [](engine::Node& parent, const char* name, const char* caption, engine::ImagePtr icon,
                          double side, std::uint32_t face) {
        return parent.add<MenuButton>(name, caption, std::move(icon), engine::Vec2{side, side}, engine::Color::hex(face));
    };
    // The collection book and the buff screen ride on the dock.
    m_buttons.achieve = tile_button(*dock, "EnterAchieve", "图鉴", m_icons.achieve, tile, 0x2b9fc4);
    // Positions on the dock are relative to it, hence the subtraction. These two tiles move as
    // children of the dock and need no slide of their own.
    m_buttons.achieve->position = {column_x(0, tile), tile_y - dock_y};
    m_buttons.buff = tile_button(*dock, "EnterBuff", "强化", m_icons.buff, tile, 0x4aa84e);
    m_buttons.buff->position = {column_x(4, tile), tile_y - dock_y};

    struct Place {
        const char* place;
        const char* name;
        // A pointer to member lets each row of the table name the field in m_buttons that receives
        // its button.
        engine::Button* MenuButtons::*button;
        const char* caption;
        engine::ImagePtr icon;
        int column;
        double side;
        std::uint32_t face;
        bool settles;
    };
    const Place places[] = {
        {"Button1", "EnterExplore", &MenuButtons::explore, "探索", m_icons.explore, 2, hero_tile, 0x6c5cf2, true},
        {"Button2", "EnterBattle", &MenuButtons::battle, "星图", m_icons.star_map, 1, tile, 0xe0584c, true},
        {"Button3", "EnterGift", &MenuButtons::gift, "宝箱", m_icons.gift, 3, tile, 0xe89a2c, false},
    };
    for (const Place& p : places) {
        auto* holder = add<engine::Control>(p.place, engine::Vec2{p.side, p.side});
        // The larger tile grows upwards: 1172 - 24 - 6 = 1142, so it ends at 1294, 6 above the
        // bottom of its neighbours.
        const double y = p.side > tile ? tile_y - (p.side - tile) - 6 : tile_y;
        holder->position = {column_x(p.column, p.side), y};
        auto* b = tile_button(*holder, p.name, p.caption, p.icon, p.side, p.face);
        if (p.side > tile) b->caption_size = 30;
        m_buttons.*p.button = b;
        // The holder slides rather than the button. Keeping its x makes the move purely vertical.
        add_slide(holder, {holder->position.x, screen_h + 20}, p.settles);
    }
}

void MainMenu::add_side_buttons() {
    m_collect = add<OneCollection>(m_parts.events, m_parts.tables, m_parts.state.is_handle_mouse_action, m_icons.collect);
    // Both sit in the open sky under the currency bar, clear of the mines and the harvest panel.
    m_collect->position = {18, side_buttons_y + 18};
    // Hidden past the left edge by its own width and 20 more, while the shop button opposite
    // leaves to the right.
    add_slide(m_collect, {-m_collect->size.x - 20, m_collect->position.y});

    auto* shop = add<MenuButton>("EnterShop", "商店", m_icons.shop, engine::Vec2{112, 112}, engine::Color::hex(0xd9467e));
    m_buttons.shop = shop;
    shop->caption_size = 24;
    shop->position = {screen_w - 112 - 18, side_buttons_y};
    add_slide(shop, {screen_w + 20, shop->position.y});
}

void MainMenu::add_slide(engine::Node* node, engine::Vec2 hidden, bool settles) {
    m_slides.push_back({node, node->position, hidden, settles});
}

void MainMenu::wire_actions() {
    auto on_press = [this](engine::Button* b, std::function<void()> fn) { b->pressed.connect(life(), std::move(fn)); };
    on_press(m_buttons.explore, [this] { open_explore(); });
    // An open place on the planet bar is room for a planet the exploration finds.
    m_planets->open_slot_pressed.connect(life(), [this] { open_explore(); });
    on_press(m_buttons.battle, [this] {
        if (m_parts.state.is_handle_mouse_action) return;
        // The screen is made before the event goes out. The event hides the menu, so a screen that
        // fails to open must return here, or the player would be left with neither.
        if (!open_screen(m_factories.star_map, "star map")) return;
        m_parts.events.open_battle.emit();
        m_parts.sound.play_sfx("EnterScene");
    });
    on_press(m_buttons.gift, [this] {
        if (m_parts.state.is_handle_mouse_action) return;
        if (!open_screen(m_factories.gift, "box")) return;
        m_parts.events.open_gift.emit();
        m_parts.sound.play_sfx("EnterScene");
    });
    // Unlike the screens above, this one is only announced by event: no factory runs, and the menu
    // stays where it is.
    on_press(m_buttons.achieve, [this] {
        m_parts.events.open_achieve.emit();
        m_parts.sound.play_sfx("EnterScene");
    });
    on_press(m_buttons.shop, [this] { m_parts.events.enter_shop.emit(); });
    // EnterBuff raises nothing: the assembly hands the button to the buff screen.

    for (auto* open : {&m_parts.events.open_explore, &m_parts.events.open_battle, &m_parts.events.open_gift})
        open->connect(life(), [this] { step_aside(); });
    for (auto* close : {&m_parts.events.close_explore, &m_parts.events.close_battle, &m_parts.events.close_gift})
        close->connect(life(), [this] { step_back(); });
    m_parts.events.harvest.connect(life(), [this](double amount) { start(coin_drop(amount)); });
    // Balances change many times a second at full output: the dots are looked at again a
    // moment after the first change, once for the lot.
    m_badges_due = add<engine::Timer>("BadgeDue", badge_delay_seconds, engine::Timer::Mode::OneShot);
    m_badges_due->timeout.connect(life(), [this] { refresh_badges(); });
    m_parts.events.update_currency.connect(life(), [this](int, double) {
        // A running timer is left alone. Restarting it on each change would let a steady stream of
        // income put the refresh off for as long as it lasted.
        if (m_badges_due->is_stopped()) m_badges_due->start();
    });
    for (auto* close : {&m_parts.events.close_explore, &m_parts.events.close_battle, &m_parts.events.close_gift,
                        &m_parts.events.close_battle_settings})
        close->connect(life(), [this] { refresh_badges(); });
    // Finds made while mining (a new ore, a planet's grade) reach the book without a balance
    // changing: a slow look now and then catches them.
    auto* look = add<engine::Timer>("BadgeTimer", badge_look_seconds, engine::Timer::Mode::Repeating);
    look->timeout.connect(life(), [this] { refresh_badges(); });
    look->start();
}

// Shared by the exploration tile and the open places on the planet bar, so both obey the same
// mouse check and order of steps.
void MainMenu::open_explore() {
    if (m_parts.state.is_handle_mouse_action) return;
    if (!open_screen(m_factories.explore, "exploration")) return;
    m_parts.events.open_explore.emit();
    m_parts.sound.play_sfx("EnterScene");
    m_parts.sound.music().enter(MusicScene::Explore);
}

void MainMenu::set_cues(MenuCues cues) {
    m_cues = std::move(cues);
    // Refreshed at once so that the new cues show without waiting for a timer or an event.
    refresh_badges();
}

void MainMenu::refresh_badges() {
    const std::pair<engine::Button*, const std::function<bool()>*> pairs[] = {
        {m_buttons.achieve, &m_cues.book_rewards},
        {m_buttons.buff, &m_cues.buff_for_sale},
        {m_buttons.gift, &m_cues.boxes_to_open},
        {m_buttons.battle, &m_cues.battle_ready},
    };
    // A cue that was not set is an empty function and must not be called; its badge is simply
    // turned off. The buttons are held as plain engine buttons, so the cast is needed to reach the
    // badge.
    for (const auto& [button, cue] : pairs)
        if (auto* b = dynamic_cast<MenuButton*>(button)) b->badge = *cue && (*cue)();
}

bool MainMenu::open_screen(const Factory& factory, const char* what) {
    // An empty factory and a factory that returns null are logged differently, but both return
    // false, and the caller then emits nothing.
    if (!factory) {
        m_parts.log.line(std::string("main menu: the ") + what + " screen is not in this build");
        return false;
    }
    engine::Node* scene = parent();
    std::unique_ptr<engine::Node> screen = factory();
    if (!scene || !screen) {
        m_parts.log.line(std::string("main menu: the ") + what + " screen could not be made");
        return false;
    }
    // The screen becomes a sibling of the menu, so it does not depend on the menu's own nodes,
    // which are about to move away.
    scene->add_child(std::move(screen));
    return true;
}

// Gives the place a control will have once the menu has slid in, even while it is hidden or
// moving. The exploration tile hidden at y 1354 has 1142 - 1354 = -212 still to go, so its
// rectangle is reported at 1142. A control outside the slides keeps its current rectangle.
engine::Rect MainMenu::resting_rect(const engine::Control& control) const {
    engine::Rect r = control.global_rect();
    for (const Slide& s : m_slides) {
        // The control may be the sliding node itself or lie anywhere below it, such as a tile on
        // the dock.
        if (s.node != &control && !s.node->is_ancestor_of(&control)) continue;
        const engine::Vec2 still_to_go = s.shown - s.node->position;
        r.x += still_to_go.x;
        r.y += still_to_go.y;
        break;
    }
    return r;
}

void MainMenu::step_aside() {
    // Any slide still running has to stop first, or it would pull the nodes back into view after
    // they are hidden.
    kill_tweens();
    for (const Slide& s : m_slides) s.node->position = s.hidden;
}

// Brings the groups back in two stages. All of them move together for 0.2 seconds, and those that
// settle aim 14 too high, then sink into place together for 0.1. The exploration tile goes to 1128
// and then down to 1142.
void MainMenu::step_back() {
    kill_tweens();
    engine::Tween* t = create_tween();
    bool first = true;
    for (const Slide& s : m_slides) {
        // Only the later moves are marked parallel. The first has nothing before it to run beside.
        if (!first) t->parallel();
        first = false;
        const engine::Vec2 to = s.settles ? s.shown - engine::Vec2{0, settle_rise} : s.shown;
        t->property(s.node, engine::Tween::Property::Position, to, slide_seconds, engine::Ease::QuadOut);
    }
    // Resetting the flag leaves the first settling move unmarked, so the second stage waits for
    // the slides to finish instead of joining them.
    first = true;
    for (const Slide& s : m_slides) {
        if (!s.settles) continue;
        if (!first) t->parallel();
        first = false;
        t->property(s.node, engine::Tween::Property::Position, s.shown, settle_seconds, engine::Ease::QuadInOut);
    }
}

engine::Task MainMenu::coin_drop(double amount) {
    // This must come before the range is chosen: NaN fails both comparisons in coin_drop_range and
    // would end up in the highest band, as infinity would.
    if (!std::isfinite(amount)) {
        m_parts.log.line("main menu: a harvest of no real amount drops no coins");
        co_return;
    }
    const auto [lo, hi] = coin_drop_range(amount);
    // The clamp holds the count within the chosen band before it is narrowed to int.
    const int coins = static_cast<int>(std::clamp<long long>(m_parts.random.range_int(lo, hi), lo, hi));
    engine::Node& layer = m_currency->drops();
    for (int i = 0; i < coins; ++i) {
        // The first coin leaves at once and the others follow 0.1 seconds apart, so six coins take
        // half a second to set off.
        if (i > 0) co_await wait(coin_pause);
        auto picture = std::make_unique<engine::AnimatedSprite>("CoinPiece", &m_parts.art.effects);
        picture->size = {44, 44};
        picture->default_fps = 14;
        picture->play("coin");
        // Worked out again for each coin, after the wait, so that it uses the counter's present
        // place. Drop works in its own space, so both this point and the birth point are converted
        // to the layer's.
        const engine::Vec2 target = layer.to_local(m_currency->counter_point(star_coin_id));
        auto* coin = layer.add<Drop>(m_parts.random, target, std::move(picture));
        // The coin needs no further care here, as it removes itself on reaching the counter.
        coin->drop(layer.to_local(m_coin_point->global_position()));
    }
}

}  // namespace game
