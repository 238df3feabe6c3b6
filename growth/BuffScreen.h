#pragma once
#include <vector>

#include "core/SlideInPanel.h"
#include "growth/BuffCard.h"
#include "engine/scene/NodeRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"

namespace game {


// The buff screen, a fixed panel of the main screen: opened by the main menu's `EnterBuff`,
// closed by a press on its backdrop or its close control. It lists the buff records on offer
// and the finished ones as `BuffCard<task_id>` and rebuilds the list on every
// `update_task_list`, open or not. It raises `update_task_list` for every saved purchase
// once that card's completion animation is over, even if a rebuild took the card away.
class BuffScreen : public SlideInPanel {
public:
    explicit BuffScreen(const BuffParts& parts);
    const char* type_name() const override { return "BuffScreen"; }

    // The menu's entry button opens the screen; it and `also_disabled` are disabled while
    // the screen is open. Handed over by the assembly.
    void attach_menu(engine::Button& enter, std::vector<engine::Button*> also_disabled);
    void rebuild_list();
    engine::ScrollList* list() const { return m_list; }

    void describe(nlohmann::json& out) const override;

private:
    BuffParts m_parts;
    // Opening (the entry button) and closing (backdrop, close control, back request) refuse
    // while a popup holds the pointer.
    bool may_slide() const override;
    void on_opened() override;
    void on_closing() override;
    void build();
    void set_menu_buttons_disabled(bool disabled);
    void on_bought(int type, double animation_seconds);
    void refresh_dust();

    engine::ScrollList* m_list = nullptr;
    engine::Label* m_dust = nullptr;
    std::vector<engine::NodeRef> m_menu_buttons;  // disabled while open
};

}  // namespace game
