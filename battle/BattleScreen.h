#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleLayout.h"
#include "battle/BattleParts.h"
#include "core/AdRequest.h"
#include "core/records/Battle.h"
#include "core/records/Enemy.h"
#include "core/records/Role.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Task.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Control.h"

namespace game {

struct BattleEvents;

enum class BattleState { Preparing = 0, Fighting = 1, Won = 2, Lost = 3 };

// The battle screen: one invasion of the current battle (the first one not yet won), from
// preparation through the fight to the payout. Preparing previews the enemies and rewards
// and shows the squad with its eggs; the fight hatches the squad's fighters and sends the
// enemy groups on timers until the base falls (won) or every fighter is spent or the
// squad retreats (lost). The end cards claim the rewards, doubled by a video, or try
// again, with doubled eggs by a video.
class BattleScreen : public engine::Control {
public:
    using Factory = std::function<std::unique_ptr<engine::Node>()>;
    static constexpr const char* double_reward_tag = "战斗奖励翻倍";
    static constexpr const char* double_worm_tag = "虫卵翻倍";

    // `make_star_map` for the way back, `make_squad_setup` for the screen opened over this one.
    BattleScreen(const BattleParts& parts, BattleEvents& events, Factory make_star_map, Factory make_squad_setup);
    ~BattleScreen() override;
    const char* type_name() const override { return "BattleScreen"; }

    int battle_id() const { return m_battle_id; }
    BattleState state() const { return m_state; }
    int fighters_left() const { return m_fighters_left; }
    int enemies_left() const { return m_enemies_left; }
    int enemy_total() const { return m_enemy_total; }
    bool egg_doubling() const { return m_egg_doubling; }
    const BattleWidgets& widgets() const { return m_w; }
    BattleField& field() { return *m_w.field; }

    void describe(nlohmann::json& out) const override;
    void on_exit_tree() override;

private:
    struct Wave {
        int enemy_id;
        int left;
    };

    void wire();
    void hear_battle();
    void prepare();
    void build_squad_slots(const std::vector<Role>& roles);
    void show_rewards(const Battle& b);
    void show_enemies(const Battle& b, const std::vector<Enemy>& enemies);
    void enter_preparing();
    // Slides the setup and return buttons and the preparation card in (or out) and moves
    // the camera to the preparation (or battle) view, all at once.
    engine::Tween* move_preparation(bool in);
    engine::Task enter_fighting();
    void enter_end(BattleState end);
    void stop_timers();
    void start_battle();
    void hatch(std::size_t slot);
    void send_enemy(std::size_t group);
    void on_hit(const engine::NodeRef& body, double power);
    void on_dead(const engine::NodeRef& body);
    void on_bullet(int type, engine::Vec2 direction, engine::Vec2 at, double power);
    void on_worm_born(const std::string& name, engine::Vec2 at);
    void claim(double factor);
    void try_again(bool doubled_eggs);
    void open_settings();
    void return_to_star_map();
    void slide_card(engine::Control* card, bool in);
    void show_left_enemies();
    void show_rout();
    // Raises the battle music while the fight is close, lets it settle when it is not.
    void follow_tension();
    // The fight at double speed or not; remembered for the screen's next fights.
    void set_fast(bool fast);

    BattleParts m_parts;
    BattleEvents& m_events;
    Factory m_make_star_map;
    Factory m_make_squad_setup;
    BattleWidgets m_w;
    std::unique_ptr<AdRequest> m_reward_ad;
    std::unique_ptr<AdRequest> m_worm_ad;
    int m_battle_id = -1;
    BattleState m_state = BattleState::Preparing;
    std::vector<Wave> m_waves;
    int m_fighters_left = 0;
    int m_fighters_at_start = 0;
    bool m_fast = false;
    int m_enemy_total = 0;
    int m_enemies_left = 0;
    bool m_egg_doubling = false;
    int m_next_actor = 1;
};

}  // namespace game
