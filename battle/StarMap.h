#pragma once
#include <functional>
#include <memory>

#include "battle/BattleParts.h"
#include "battle/Campaign.h"
#include "battle/StarMapLayout.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Task.h"
#include "engine/ui/Control.h"

namespace game {

// The star map: twelve sign pages in a ring, the current battle marked on its page, a
// reward card for any pressed battle, and the way into the current battle or back to the
// mines. It reads battle.json afresh for each action and writes nothing.
class StarMap : public engine::Control {
public:
    using Factory = std::function<std::unique_ptr<engine::Node>()>;

    static constexpr double slide_seconds = 0.2;
    static constexpr double turn_radians_per_second = 0.03;

    // `make_battle_screen` makes the battle screen that the invade button opens.
    StarMap(const BattleParts& parts, Factory make_battle_screen);
    const char* type_name() const override { return "StarMap"; }

    int current_battle_id() const { return m_current; }
    int page_on_show() const { return m_page; }
    bool is_sliding() const { return m_sliding; }
    const StarMapWidgets& widgets() const { return m_w; }

    void process(double dt) override;
    void on_enter_tree() override;
    void describe(nlohmann::json& out) const override;

private:
    void wire();
    void slide_controls_in();
    void show_battle_page(int battle_id);
    void place_pages(int page);
    void walk_page(int page, int battle_id);
    void show_mark(engine::Button* over);
    void preview_reward();
    void switch_page(int direction);
    engine::Task slide_to_neighbour(int direction);
    engine::Task slide_back_to_current();
    int battle_to_show_on(int page) const;
    void invade();
    void return_to_mines();
    void on_pointer_pressed(engine::Vec2 p);

    BattleParts m_parts;
    Factory m_make_battle_screen;
    Campaign m_campaign;
    StarMapWidgets m_w;
    std::shared_ptr<engine::ButtonGroup> m_group = std::make_shared<engine::ButtonGroup>();
    int m_current = -1;
    int m_page = 0;
    int m_current_page = 0;
    int m_last_direction = 0;  // 0 left, 1 right
    bool m_sliding = false;
    bool m_closed = false;
    engine::ScopedConnection m_press_connection;
};

}  // namespace game
