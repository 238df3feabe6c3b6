#pragma once
#include <string>

#include "core/HubEvent.h"
#include "core/records/MineKind.h"
#include "core/records/Planet.h"

namespace game {

// The events of the hub, named as the game names it, each with who raises it -> who hears
// it (every raise also reaches the driver's log). A listener connects with its owner's
// life token (node->life()), so its registration ends when the owner is freed. Those raised
// and heard only inside a battle are battle/BattleEvents.h.
struct HubEvents {
    explicit HubEvents(EventRegistry& r) : registry(r) {}
    EventRegistry& registry;

    // The main scene, for each planet view it adds -> the planet bar, the stats.
    HubEvent<const Planet&> get_planet_index{registry, "get_planet_index"};
    // A planet view, for each mine slot it adds -> the driver's log (a slot is made whole).
    HubEvent<int, const MineKind&, int> get_mine_index{registry, "get_mine_index"};
    // The carriers' ground, for each ore carried home -> the planet view, which pools it.
    HubEvent<int, const MineKind&, double> get_ore_value{registry, "get_ore_value"};
    // The ledger (and the offline dialog) after a balance changed -> every display of a balance, the menu's badges, the stats.
    HubEvent<int, double> update_currency{registry, "update_currency"};
    // The main menu -> the explore timer; the menu, currency bar, planet bar and harvest panel, which step aside.
    HubEvent<> open_explore{registry, "open_explore"};
    // The exploration screen, and a fresh main scene -> the menu (and its badges), bars and harvest panel, which come back.
    HubEvent<> close_explore{registry, "close_explore"};
    // The main menu -> the menu, currency bar, planet bar and harvest panel, which step aside.
    HubEvent<> open_battle{registry, "open_battle"};
    // The battle screen and the star map -> the menu (and its badges), bars and harvest panel, which come back.
    HubEvent<> close_battle{registry, "close_battle"};
    // The main menu -> the menu, currency bar, planet bar and harvest panel, which step aside.
    HubEvent<> open_gift{registry, "open_gift"};
    // The box screen -> the menu (and its badges), bars and harvest panel, which come back.
    HubEvent<> close_gift{registry, "close_gift"};
    // The main menu -> the book.
    HubEvent<> open_achieve{registry, "open_achieve"};
    // The main menu -> the shop.
    HubEvent<> enter_shop{registry, "enter_shop"};
    // The squad setup -> the battle screen, which prepares again, and the menu's badges.
    HubEvent<> close_battle_settings{registry, "close_battle_settings"};
    // The planet bar -> the planet views, which show the chosen one.
    HubEvent<int> alter_mineral_order{registry, "alter_mineral_order"};
    // A planet view, with the pool it paid -> the main menu.
    HubEvent<double> harvest{registry, "harvest"};
    // The one-click collect -> every planet view.
    HubEvent<> on_click_harvest{registry, "on_click_harvest"};
    // An ore spawner -> the planet bar and the planet views.
    HubEvent<int, engine::Vec2, double> show_output_tip{registry, "show_output_tip"};
    // A mine slot, with its output rate -> the offline dialog.
    HubEvent<int, int, double> avg_time_output{registry, "avg_time_output"};
    // A slot's build -> the slots, the next of which opens.
    HubEvent<int, int> unlock_mine{registry, "unlock_mine"};
    // The exploration screen, for a planet given up -> its view, the offline dialog, the stats.
    HubEvent<int> queue_mineral{registry, "queue_mineral"};
    // The buff screen, with the buff type bought -> whatever that type changes.
    HubEvent<int> update_task_list{registry, "update_task_list"};
    // The explore timer -> the exploration screen's points line.
    HubEvent<double> add_explore_point{registry, "add_explore_point"};
    // Whatever pays a reward -> the reward banner.
    HubEvent<int, double> send_reward_msg{registry, "send_reward_msg"};
    // The book, from a claimed reward -> the currency bar's flight of dust.
    HubEvent<engine::Vec2> play_star_dust{registry, "play_star_dust"};
    // Anything with a short message -> the toast.
    HubEvent<const std::string&> toast{registry, "toast"};
    // A prize card, a roster entry, the squad setup -> the shared tooltip on the currency bar.
    HubEvent<const std::string&, engine::Vec2> show_gift_reward_desc{registry, "show_gift_reward_desc"};
    // The same and the box screen -> the shared tooltip.
    HubEvent<> hide_gift_reward_desc{registry, "hide_gift_reward_desc"};
    // A list's card or entry (ListDrag), with the list's name -> the driver's log; the screen hears the item's own signal.
    HubEvent<const std::string&> drag{registry, "drag"};
    // The same, when the finger lifts or leaves -> the driver's log.
    HubEvent<const std::string&> stop_drag{registry, "stop_drag"};
    // A prize card, its reveal done -> the box screen, which reveals the next.
    HubEvent<> single_reward_play_end{registry, "single_reward_play_end"};
    // The box screen, by currency: what an opening paid that no card shows yet (positive),
    // and each prize as its card comes (negative) -> the currency bar, which shows balances
    // without it, so they rise as the player sees each prize.
    HubEvent<int, double> unseen_prize{registry, "unseen_prize"};
    // The battle screen -> the currency bar, which hides.
    HubEvent<> start_battle{registry, "start_battle"};
    // 1 when the battle that has just ended was won, 0 when lost, before end_battle.
    // The battle screen -> the stats.
    HubEvent<int> battle_over{registry, "battle_over"};
    // The battle screen -> the currency bar, which shows again.
    HubEvent<> after_end_battle{registry, "after_end_battle"};
    // The game, when it closes -> whatever saves its state then.
    HubEvent<> exit_game{registry, "exit_game"};
    // Seconds of absence an offline income claim has just paid for (capped as paid).
    // The offline dialog -> the stats.
    HubEvent<double> offline_paid{registry, "offline_paid"};
};

}  // namespace game
