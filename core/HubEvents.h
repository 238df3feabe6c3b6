#pragma once
#include <string>

#include "core/HubEvent.h"
#include "engine/scene/NodeRef.h"
#include "core/records/MineKind.h"
#include "core/records/Planet.h"

namespace game {

// Every event of the hub, named as the game names it. A listener connects with its owner's
// life token (node->life()), so its registration ends when the owner is freed. Events about
// actors carry handles, which a listener that keeps one finds empty once the actor is gone.
struct HubEvents {
    explicit HubEvents(EventRegistry& r) : registry(r) {}
    EventRegistry& registry;

    HubEvent<const Planet&> get_planet_index{registry, "get_planet_index"};
    HubEvent<int, const MineKind&, int> get_mine_index{registry, "get_mine_index"};
    HubEvent<int, const MineKind&, int> get_ore_relate{registry, "get_ore_relate"};
    HubEvent<int, const MineKind&, double> get_ore_value{registry, "get_ore_value"};
    HubEvent<int, double> update_currency{registry, "update_currency"};
    HubEvent<> open_explore{registry, "open_explore"};
    HubEvent<> close_explore{registry, "close_explore"};
    HubEvent<> open_battle{registry, "open_battle"};
    HubEvent<> close_battle{registry, "close_battle"};
    HubEvent<> open_gift{registry, "open_gift"};
    HubEvent<> close_gift{registry, "close_gift"};
    HubEvent<> open_achieve{registry, "open_achieve"};
    HubEvent<> enter_shop{registry, "enter_shop"};
    HubEvent<> close_battle_settings{registry, "close_battle_settings"};
    HubEvent<int> alter_mineral_order{registry, "alter_mineral_order"};
    HubEvent<double> harvest{registry, "harvest"};
    HubEvent<> on_click_harvest{registry, "on_click_harvest"};
    HubEvent<int, engine::Vec2, double> show_output_tip{registry, "show_output_tip"};
    HubEvent<int, int, double> avg_time_output{registry, "avg_time_output"};
    HubEvent<int, int> unlock_mine{registry, "unlock_mine"};
    HubEvent<int> queue_mineral{registry, "queue_mineral"};
    HubEvent<int> update_task_list{registry, "update_task_list"};
    HubEvent<double> add_explore_point{registry, "add_explore_point"};
    HubEvent<int, double> send_reward_msg{registry, "send_reward_msg"};
    HubEvent<engine::Vec2> play_star_dust{registry, "play_star_dust"};
    HubEvent<const std::string&> toast{registry, "toast"};
    HubEvent<const std::string&, engine::Vec2> show_gift_reward_desc{registry, "show_gift_reward_desc"};
    HubEvent<> hide_gift_reward_desc{registry, "hide_gift_reward_desc"};
    HubEvent<const std::string&> drag{registry, "drag"};
    HubEvent<const std::string&> stop_drag{registry, "stop_drag"};
    HubEvent<> single_reward_play_end{registry, "single_reward_play_end"};
    HubEvent<int> check_role_desc{registry, "check_role_desc"};
    HubEvent<int, int> update_role_state{registry, "update_role_state"};
    HubEvent<> start_battle{registry, "start_battle"};
    HubEvent<> end_battle{registry, "end_battle"};
    // 1 when the battle that has just ended was won, 0 when lost; raised before end_battle.
    HubEvent<int> battle_over{registry, "battle_over"};
    HubEvent<> after_end_battle{registry, "after_end_battle"};
    HubEvent<const engine::NodeRef&, double> hit{registry, "hit"};
    HubEvent<const engine::NodeRef&> battle_dead{registry, "battle_dead"};
    HubEvent<const engine::NodeRef&, const engine::NodeRef&> track_body{registry, "track_body"};
    HubEvent<int, engine::Vec2, engine::Vec2, double> spawner_bullet{registry, "spawner_bullet"};
    HubEvent<const std::string&, engine::Vec2> worm_born{registry, "worm_born"};
    HubEvent<const std::string&> born_play_end{registry, "born_play_end"};
    HubEvent<> exit_game{registry, "exit_game"};
    // Seconds of absence an offline income claim has just paid for (capped as paid).
    HubEvent<double> offline_paid{registry, "offline_paid"};
};

}  // namespace game
