#include "growth/BuffScreen.h"

#include "core/Buffs.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/Currency.h"
#include "core/Mining.h"
#include "core/SoundManager.h"
#include "core/UiStyle.h"
#include "core/records/Intensify.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Tween.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/TextureRect.h"
#include "growth/BuffCard.h"
#include "growth/BuffListing.h"

namespace game {

namespace {
constexpr double buff_title_shown_y = 128;
constexpr double buff_title_hidden_y = -240;
constexpr double buff_main_shown_y = 246;
constexpr double buff_main_hidden_y = 1400;
constexpr engine::Vec2 buff_main_size{700, 1060};

int type1_progress_max(const std::vector<Intensify>& table) {
    int last = -1;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (buff_type(table[i].intensify_type) == BuffType::ore_value) last = static_cast<int>(i);
    return std::max(buff_top_level, last + 1);
}
}  // namespace

BuffScreen::BuffScreen(Mining& hub) : engine::Control("BuffScreen", {750, 1334}), m_hub(hub) {
    canvas_layer = 10;
    visible = false;
    build();
    hub.events.update_task_list.connect(life(), [this](int) { rebuild_list(); });
    hub.events.update_currency.connect(life(), [this](int type, double) {
        if (type == star_dust_id) refresh_dust();
    });
    hub.events.drag.connect(life(), [this](const std::string& list) {
        if (list != "buff") return;
        m_list->follow_pointer(true);
    });
    hub.events.stop_drag.connect(life(), [this](const std::string& list) {
        if (list == "buff") m_list->follow_pointer(false);
    });
    // The menu is made after the fixed panels; it exists once the scene announces itself.
    hub.events.close_explore.connect(life(), [this] { connect_menu(); });
}

void BuffScreen::build() {
    const ArtSet& art = m_hub.art();
    m_shadow = add<engine::Panel>("BackShadow", size, palette::backdrop);
    m_shadow->radius = 0;
    m_shadow->edge = engine::Color(0, 0, 0, 0);
    m_shadow->mouse_filter = MouseFilter::Stop;
    m_shadow->visible = false;
    m_shadow->on_back = [this] { close(); };

    m_title = add<engine::Control>("BuffTitle", engine::Vec2{750, 104});
    m_title->position = {0, buff_title_hidden_y};
    auto* ribbon = add_title_ribbon(
        *m_title, {{140, 4, 470, 96}, engine::Color(26, 20, 70, 240), engine::Color(0xc9, 0xa8, 0xff, 200),
                   engine::Color(20, 10, 60, 255), m_hub.photo_resource.frame("currency_icon", star_dust_id - 1),
                   {30, 18, 60, 60}, "星尘强化", {96, 0, 200, 96}});
    m_dust = ribbon->add<engine::Label>("StarDustHave", "", 28);
    m_dust->set_rect({290, 0, 160, 96});
    m_dust->style.align = engine::TextAlign::Right;
    m_dust->style.color = engine::Color(0xc9, 0xa8, 0xff);
    m_dust->style.bold = true;
    auto* close = m_title->add<engine::Button>("BuffCloseButton", "", engine::Vec2{72, 72});
    close->position = {28, 16};  // top left: the shop button stands at the top right
    close->skin.flat = true;
    close->icon = art.ui.frame("close", 0);
    close->pressed.connect(life(), [this] { this->close(); });

    m_main = add<engine::Panel>("BuffMainSection", buff_main_size);
    style_panel(*m_main);
    m_main->position = {(750 - buff_main_size.x) / 2, buff_main_hidden_y};
    m_main->mouse_filter = MouseFilter::Stop;
    m_list = m_main->add<engine::ScrollList>("BuffList", engine::Vec2{buff_main_size.x - 20, buff_main_size.y - 28});
    m_list->position = {10, 14};
    if (auto* box = m_list->content_as<engine::BoxContainer>()) {
        box->size.x = m_list->size.x;
        box->align = engine::BoxContainer::Align::Center;
        box->spacing = 14;
        box->padding = 6;
    }
}

void BuffScreen::on_enter_tree() {
    connect_menu();
    m_press_connection = tree()->pointer_pressed.connect(life(), [this](engine::Vec2 p) {
        if (m_open && tree() && tree()->node_at(p) == m_shadow) close();
    });
}

engine::Node* BuffScreen::scene_root() {
    engine::Node* n = this;
    while (n->parent() && !(tree() && n->parent() == &tree()->root())) n = n->parent();
    return n;
}

engine::Button* BuffScreen::menu_button(const char* name) {
    return dynamic_cast<engine::Button*>(scene_root()->find_path(std::string("ButtonUI/") + name));
}

void BuffScreen::connect_menu() {
    if (!m_enter_buff.expired()) return;
    engine::Button* enter = menu_button("EnterBuff");
    if (!enter) return;
    m_enter_buff = enter->life();
    enter->pressed.connect(life(), [this] { open(); });
}

void BuffScreen::set_menu_buttons_disabled(bool disabled) {
    for (const char* name : {"EnterExplore", "EnterBuff"})
        if (engine::Button* b = menu_button(name)) b->set_disabled(disabled);
}

void BuffScreen::open() {
    if (m_open || m_hub.is_handle_mouse_action) return;
    m_open = true;
    m_hub.sound().play_sfx("EnterScene");
    kill_tweens();
    visible = true;
    m_shadow->visible = true;
    set_menu_buttons_disabled(true);
    m_title->position.y = buff_title_hidden_y;
    m_main->position.y = buff_main_hidden_y;
    auto* t = create_tween();
    t->property(m_title, engine::Tween::Property::Position, engine::Vec2{0, buff_title_shown_y}, slide_seconds, engine::Ease::QuadOut);
    t->parallel().property(m_main, engine::Tween::Property::Position, engine::Vec2{m_main->position.x, buff_main_shown_y},
                           slide_seconds, engine::Ease::QuadOut);
    refresh_dust();
    rebuild_list();
}

void BuffScreen::close() {
    if (!m_open || m_hub.is_handle_mouse_action) return;
    m_open = false;
    m_hub.sound().play_sfx("EnterScene");
    m_shadow->visible = false;
    m_list->follow_pointer(false);
    set_menu_buttons_disabled(false);
    kill_tweens();
    auto* t = create_tween();
    t->property(m_title, engine::Tween::Property::Position, engine::Vec2{0, buff_title_hidden_y}, slide_seconds, engine::Ease::QuadIn);
    t->parallel().property(m_main, engine::Tween::Property::Position, engine::Vec2{m_main->position.x, buff_main_hidden_y},
                           slide_seconds, engine::Ease::QuadIn);
    t->callback([this] {
        if (!m_open) visible = false;
    });
}

void BuffScreen::rebuild_list() {
    engine::Control* content = m_list->content();
    if (!content) return;
    m_list->clear_items();
    m_list->follow_pointer(false);
    const auto table = m_hub.read<Intensify>(m_hub.intensify_file);
    const int type1_max = type1_progress_max(table);
    for (int position : listed_buffs(table)) {
        const Intensify& r = table[static_cast<std::size_t>(position)];
        content->add<BuffCard>(m_hub, position, r, buff_type(r.intensify_type) == BuffType::ore_value ? type1_max : buff_top_level,
                               [this](int type, double seconds) { on_bought(type, seconds); });
    }
}

void BuffScreen::on_bought(int type, double animation_seconds) {
    // Raised by the screen, which outlives the card: a rebuild for another purchase may
    // remove this card before its animation ends, and the purchase still has to be announced.
    schedule(std::max(animation_seconds, 0.0), [this, type] { m_hub.events.update_task_list.emit(type); });
}

void BuffScreen::refresh_dust() { m_dust->text = m_hub.number_text(m_hub.player().star_dust); }

void BuffScreen::describe(nlohmann::json& out) const {
    engine::Control::describe(out);
    out["open"] = m_open;
    const engine::Control* content = m_list->content();
    int cards = 0;
    if (content)
        for (auto& c : content->children())
            if (!c->is_queued_for_deletion()) ++cards;
    out["cards"] = cards;
}

}  // namespace game
