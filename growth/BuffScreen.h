#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"

namespace game {

class Mining;

// The buff screen, a fixed panel of the main screen: opened by the main menu's `EnterBuff`,
// closed by a press on its backdrop or its close control. It lists the buff records on offer
// and the finished ones as `BuffCard<task_id>` and rebuilds the list on every
// `update_task_list`, open or not. It raises `update_task_list` for every saved purchase
// once that card's completion animation is over, even if a rebuild took the card away.
class BuffScreen : public engine::Control {
public:
    static constexpr double slide_seconds = 0.2;

    explicit BuffScreen(Mining& hub);
    const char* type_name() const override { return "BuffScreen"; }

    // The entry button's action and the backdrop's; both refuse while a popup holds the pointer.
    void open();
    void close();
    bool is_open() const { return m_open; }
    void rebuild_list();
    engine::ScrollList* list() const { return m_list; }

    void on_enter_tree() override;
    void describe(nlohmann::json& out) const override;

private:
    void build();
    void connect_menu();
    void set_menu_buttons_disabled(bool disabled);
    void on_bought(int type, double animation_seconds);
    void refresh_dust();
    engine::Node* scene_root();
    engine::Button* menu_button(const char* name);

    Mining& m_hub;
    bool m_open = false;
    engine::Panel* m_shadow = nullptr;
    engine::Control* m_title = nullptr;
    engine::Panel* m_main = nullptr;
    engine::ScrollList* m_list = nullptr;
    engine::Label* m_dust = nullptr;
    engine::Life m_enter_buff;  // the entry button we listen to, while it lives
    engine::ScopedConnection m_press_connection;
};

}  // namespace game
