/*
 * Builds the home screen as one node tree and ties its parts together with callbacks. The fixed
 * panels go in first, then the comforts, the planet views and the menu, and a link is wired once
 * both of its ends exist. Callbacks that could be called after their target node has gone carry an
 * `engine::NodeRef` and test it at the call, answering with a neutral value such as 0 or nullopt.
 * Planet views are placed and found by the type of the scene's children, so no separate list of
 * them is kept here.
 */
#include "game/MainScene.h"

#include "core/ClickSound.h"
#include "core/Mining.h"
#include "core/RewardBanner.h"
#include "core/SoundManager.h"
#include "core/Toast.h"
#include "core/VideoOverlay.h"
#include "core/records/Planet.h"
#include "engine/scene/NodeRef.h"
#include "explore/ExploreFactory.h"
#include "explore/ExploreTimer.h"
#include "game/BattleAssembly.h"
#include "game/ComfortAssembly.h"
#include "game/HubParts.h"
#include "battle/BattleCues.h"
#include "core/records/Intensify.h"
#include "core/records/Ore.h"
#include "core/records/Role.h"
#include "growth/Achieve.h"
#include "growth/GrowthCues.h"
#include "growth/BuffScreen.h"
#include "growth/NewGuide.h"
#include "mining/CurrencyBar.h"
#include "mining/MainMenu.h"
#include "mining/OfflineIncomeDialog.h"
#include "mining/PlanetView.h"
#include "shop/ExchangePanel.h"
#include "shop/GiftFactory.h"
#include "shop/MusicSettings.h"
#include "shop/Shop.h"

namespace game {

namespace {

// The fixed panels that the assembly wires to the menu once it exists.
struct FixedPanels {
    MusicSettings* settings = nullptr;
    OfflineIncomeDialog* offline = nullptr;
    BuffScreen* buffs = nullptr;
    NewGuide* guide = nullptr;
};

FixedPanels add_fixed_panels(engine::Node& scene, Mining& hub) {
    FixedPanels panels;
    panels.buffs = scene.add<BuffScreen>(screen_parts(hub));
    scene.add<Achieve>(BookParts{hub.events, hub.ledger, hub.art(), hub.sound()}, hub.tables, hub.log());
    panels.guide = scene.add<NewGuide>(hub.ledger, hub.art(), hub.sound(), hub.log());
    scene.add<Toast>(hub.events, hub.sound());
    scene.add<RewardBanner>(hub.events, hub.ledger, hub.sound(), hub.art());
    // The timer catches up before the dialog pays, which moves exit_time.
    auto* timer = scene.add<ExploreTimer>(explore_parts(hub));
    // Before the planet views, so it hears their slots report their output.
    auto* dialog = scene.add<OfflineIncomeDialog>(mining_parts(hub));
    // The dialog reaches the timer through a ref: once the timer is gone, the catch-up does
    // nothing and the time left below reads as nullopt.
    dialog->set_explore_catch_up([timer = engine::NodeRef(timer)] {
        if (auto* t = timer.get_as<ExploreTimer>()) t->catch_up();
    });
    dialog->set_explore_time_left([timer = engine::NodeRef(timer)]() -> std::optional<double> {
        if (auto* t = timer.get_as<ExploreTimer>()) return t->time_left();
        return std::nullopt;
    });
    panels.offline = dialog;
    auto* shop = scene.add<Shop>(shop_parts(hub));
    auto* exchange = scene.add<ExchangePanel>(shop_parts(hub));
    shop->set_open_exchange([shop, exchange] {
        shop->close();
        exchange->open();
    });
    // The hub's state can outlive this scene, since a new scene is built on the same hub. The raw
    // pointer is therefore used only while the ref beside it still holds; after that the rate is
    // 0.
    hub.state.star_coin_rate = [ref = engine::NodeRef(dialog), dialog] { return ref ? dialog->live_output_sum() : 0.0; };
    panels.settings = scene.add<MusicSettings>(hub.events, hub.app_notice, hub.ledger, hub.sound(), hub.art(), hub.log());
    scene.add<VideoOverlay>(hub.sdk(), hub.art());
    return panels;
}

// Walks the unlock orders downwards, adding at most one view for each; an order without a held
// planet (`is_unlock` 2) is skipped. With three held planets the views are added as 3, 2, 1, so
// order 1 ends up last and is the one on show.
void add_planet_views(engine::Node& scene, Mining& hub) {
    const auto planets = hub.tables.read<Planet>();
    const int held = hub.player().unlock_planet_num;
    const auto add_view = planet_view_adder(scene, hub);
    for (int order = held; order >= 1; --order) {
        for (const Planet& p : planets) {
            if (p.unlock_order != order || p.is_unlock != 2) continue;
            add_view(p);
            break;
        }
    }
}

MenuCues menu_cues(Mining& hub) {
    // Each cue reads the tables or the player record anew when asked, so its answer follows the
    // current save. The closures hold the hub by reference, so it must outlive the menu.
    MenuCues cues;
    cues.book_rewards = [&hub] { return book_reward_waiting(hub.tables.read<Planet>(), hub.tables.read<Ore>()); };
    cues.buff_for_sale = [&hub] { return buff_for_sale(hub.tables.read<Intensify>(), hub.player()); };
    cues.boxes_to_open = [&hub] {
        const PlayerRecord p = hub.player();
        return p.low_box + p.mid_box + p.high_box >= 1;
    };
    cues.battle_ready = [&hub] { return battle_ready(hub.tables, hub.tables.read<Role>()); };
    return cues;
}

}  // namespace

std::unique_ptr<engine::Node> make_main_scene(Mining& hub, BattleEvents& battle_events) {
    auto scene = std::make_unique<engine::Control>("MainScene", engine::Vec2{750, 1334});
    const FixedPanels panels = add_fixed_panels(*scene, hub);
    // The rebuild callback keeps references to the hub and the battle events, so both must outlive
    // the scene.
    add_comforts(*scene, hub, *panels.settings, [&hub, &battle_events] { return make_main_scene(hub, battle_events); });
    add_planet_views(*scene, hub);
    ScreenFactories factories;
    // The campaign is made once, here, and kept in the closure, so each star map this factory
    // opens comes from the same one.
    factories.star_map = [campaign = make_battle_factories(hub, battle_events)] { return campaign->star_map(); };
    factories.explore = [&hub, offline = engine::NodeRef(panels.offline), add_view = planet_view_adder(*scene, hub)] {
        auto planet_output = [offline](int planet_id) {
            auto* dialog = offline.get_as<OfflineIncomeDialog>();
            return dialog ? dialog->live_planet_output(planet_id) : 0.0;
        };
        return make_explore_screen(explore_parts(hub), add_view, planet_output);
    };
    factories.gift = [&hub] { return make_gift_screen(shop_parts(hub)); };
    auto* menu = scene->add<MainMenu>(mining_parts(hub), factories);
    menu->set_cues(menu_cues(hub));
    const MenuButtons& buttons = menu->buttons();
    panels.buffs->attach_menu(*buttons.buff, {buttons.explore});
    panels.guide->set_target_locator(guide_targets(*menu, *scene));
    MusicSettings* settings = panels.settings;
    CurrencyBar* bar = menu->currency_bar();
    bar->settings_button()->pressed.connect(settings->life(), [settings] { settings->open(); });
    panels.offline->set_output_display([ref = engine::NodeRef(bar), bar](const std::string& text) {
        if (ref) bar->set_output_text(text);
    });
    // Emitted only now that the panels, views and menu are in place and wired; any earlier,
    // listeners among the later nodes would miss it.
    hub.events.close_explore.emit();
    // Comes after the last add, so the buttons built above are already under the scene. Buttons
    // made later need their own call, as `BookEntry` makes for its reward button.
    press_button_sfx(hub.sound(), *scene);
    hub.sound().music().enter(MusicScene::Mining);
    return scene;
}

std::function<bool(const Planet&)> planet_view_adder(engine::Node& main_scene, Mining& hub) {
    return [&hub, scene = engine::NodeRef(&main_scene)](const Planet& planet) {
        // Announced before the view is made, so its listeners hear it ahead of the view's
        // own events.
        hub.events.get_planet_index.emit(planet);
        // Tested after the announcement, so the event goes out even when the scene is gone and the
        // answer is false.
        engine::Node* s = scene.get();
        if (!s) return false;
        // After the last view; with none yet, just under the menu.
        int at = -1;
        // With children panel, view, view, menu, `at` goes to 2, then 3, and the menu is passed
        // over: the new view is added at 4 and moved to 3, which pushes the menu to 4. With panel,
        // menu it takes the menu's index 1. With neither a view nor a menu it stays -1 and the new
        // view remains last.
        for (int i = 0; i < s->child_count(); ++i) {
            if (dynamic_cast<PlanetView*>(s->child(i))) at = i + 1;
            else if (at < 0 && dynamic_cast<MainMenu*>(s->child(i))) at = i;
        }
        engine::Node* view = s->add<PlanetView>(mining_parts(hub), planet);
        if (at >= 0) s->move_child(view, at);
        return true;
    };
}

NewGuide::TargetLocator guide_targets(MainMenu& menu, engine::Node& main_scene) {
    return [ref = engine::NodeRef(&menu), scene = engine::NodeRef(&main_scene)](GuideTarget target) -> std::optional<engine::Rect> {
        if (target == GuideTarget::Mining) {
            engine::Node* s = scene.get();
            if (!s) return std::nullopt;
            // The cast needs no check, because `planet_views` returns nothing but `PlanetView`
            // nodes.
            for (engine::Node* v : planet_views(*s))
                if (auto* view = static_cast<PlanetView*>(v); view->is_on_show()) return view->first_built_mine();
            return std::nullopt;
        }
        auto* m = ref.get_as<MainMenu>();
        if (!m) return std::nullopt;
        const MenuButtons& b = m->buttons();
        engine::Button* button = nullptr;
        // `None` leaves the button null and so gives no target; `Mining` has already been answered
        // above and is listed only to complete the switch.
        switch (target) {
            case GuideTarget::Explore: button = b.explore; break;
            case GuideTarget::Buff: button = b.buff; break;
            case GuideTarget::Battle: button = b.battle; break;
            case GuideTarget::Gift: button = b.gift; break;
            case GuideTarget::None:
            case GuideTarget::Mining: break;
        }
        if (!button) return std::nullopt;
        // Where the button rests: a lesson shown while the menu slides in points at its place.
        return m->resting_rect(*button);
    };
}

// The pointers are borrowed from the scene, so use them before its children change.
std::vector<engine::Node*> planet_views(engine::Node& main_scene) {
    std::vector<engine::Node*> out;
    for (auto& c : main_scene.children())
        if (dynamic_cast<PlanetView*>(c.get())) out.push_back(c.get());
    return out;
}

}  // namespace game
