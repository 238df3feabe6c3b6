/*
 * Shows the held planets as toggle buttons in one group and tells which one is pressed. refill()
 * must run before a choice can exist: it clears the old buttons, makes a new group and reads the
 * planet table again. Old buttons may still be children for a while, so chosen_planet() and
 * option_count() leave out those queued for deletion. The confirm button is handed out through
 * ensure(); the picker itself attaches no action to it.
 */
#include "explore/ReplacePicker.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/ClickSound.h"
#include "core/Ledger.h"
#include "core/Tables.h"
#include "core/UiStyle.h"
#include "core/records/Planet.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {
constexpr engine::Vec2 picker_size{640, 420};
constexpr int per_row = 5;
constexpr double gap = 20;
constexpr double first_row_y = 104;
// Rows start at y 104 and 220; the second ends at 316, above the confirm button at 332.
constexpr double row_step = ReplaceOption::side + gap;
constexpr const char* option_prefix = "ReplaceSlot";
}  // namespace

ReplaceOption::ReplaceOption(const ArtSet& art, int index_id, const Planet& planet)
    : engine::Button(option_prefix + std::to_string(index_id), "", {side, side}),
      m_planet_id(planet.planet_id), m_index_id(index_id) {
    toggle_mode = true;
    skin.texture = art.ui.frame("slot_frame", 0);
    skin.fill = engine::Color(8, 12, 34, 200);
    skin.fill_pressed = engine::Color(30, 90, 130, 230);
    skin.radius = 16;
    icon = art.photo_frames.frame("little_planet", planet.planet_texture);
    icon_rect = {10, 8, 76, 76};
    // Grades count from 1, frames from 0.
    auto* level = add<engine::TextureRect>("LevelIcon", art.photo_frames.frame("planet_level", planet.planet_lv - 1),
                                           engine::Vec2{38, 38});
    level->position = {side - 40, side - 40};
    // A clear panel laid over the whole button, so that its gold edge frames the planet while the
    // button is pressed.
    auto* mark = add<engine::Panel>("ChosenMark", engine::Vec2{side, side}, engine::Color(0, 0, 0, 0));
    mark->edge = palette::gold_light;
    mark->edge_width = 4;
    mark->radius = 16;
    mark->visible = false;
    toggled.connect(life(), [mark](bool on) { mark->visible = on; });
}

void ReplaceOption::describe(nlohmann::json& out) const {
    engine::Button::describe(out);
    out["planet_id"] = m_planet_id;
    out["index_id"] = m_index_id;
}

ReplacePicker::ReplacePicker(Tables& tables, Ledger& ledger, const ArtSet& art, SoundManager& sound)
    : engine::Panel("ReplaceSelect", picker_size), m_tables(tables), m_ledger(ledger), m_art(art), m_sound(sound) {
    fill = engine::Color(8, 14, 38);
    edge = palette::accent;
    edge_width = 3;
    radius = 24;
    mouse_filter = MouseFilter::Stop;
    visible = false;
    auto* title = add<engine::Label>("SelectTitle", "选择要替换的星球", 32);
    title->set_rect({0, 14, picker_size.x, 48});
    title->style.align = engine::TextAlign::Center;
    title->style.bold = true;
    title->style.color = palette::text;
    auto* tip = add<engine::Label>("SelectTip", "被替换的星球将被放弃，它的矿场不再产出", 21);
    tip->set_rect({0, 60, picker_size.x, 32});
    tip->style.align = engine::TextAlign::Center;
    tip->style.color = palette::muted;
    m_ensure = add<engine::Button>("EnsureReplace", "确认替换", engine::Vec2{240, 72});
    style_gold_button(*m_ensure, art);
    m_ensure->position = {(picker_size.x - 240) / 2, picker_size.y - 72 - 16};
}

void ReplacePicker::on_enter_tree() {
    // Connected on entering, as there may be no tree before that. A press outside hides the panel
    // but keeps its buttons, and presses while it is hidden are ignored.
    m_outside = tree()->pointer_pressed.connect(life(), [this](engine::Vec2 p) {
        if (is_visible_in_tree() && !global_rect().contains(p)) visible = false;
    });
}

void ReplacePicker::clear_options() {
    // Collected first, since remove_child() would change children() during the loop.
    std::vector<engine::Node*> old;
    for (auto& c : children())
        if (dynamic_cast<ReplaceOption*>(c.get())) old.push_back(c.get());
    for (engine::Node* option : old) {
        static_cast<ReplaceOption*>(option)->set_group(nullptr);
        // A queued button may still be a child when refill() adds its successor, so it gives up
        // the name ReplaceSlot<n> for the new one.
        option->set_name(option->name() + "~");
        if (tree()) option->queue_free();
        else remove_child(option);
    }
}

void ReplacePicker::refill() {
    clear_options();
    visible = true;
    // A new group has no pressed button, so chosen_planet() gives -1 until the player picks.
    m_group = std::make_shared<engine::ButtonGroup>();
    const auto planets = m_tables.read<Planet>();
    const int held = m_ledger.player().unlock_planet_num;
    // (640 - 5 * 96 - 4 * 20) / 2 = 40, which centres a full row.
    const double row_x = (picker_size.x - per_row * ReplaceOption::side - (per_row - 1) * gap) / 2;
    for (int i = 1; i <= held; ++i) {
        for (const Planet& p : planets) {
            // State 2 is a held planet. The first match takes place i; a place without a match
            // stays blank.
            if (p.unlock_order != i || p.is_unlock != 2) continue;
            auto* option = add<ReplaceOption>(m_art, i, p);
            // Place 7 gives slot 6: second row, second column, at x 156 and y 220.
            const int slot = (i - 1) % (2 * per_row);
            option->position = {row_x + (slot % per_row) * row_step, first_row_y + (slot / per_row) * row_step};
            option->set_group(m_group);
            press_button_sfx(m_sound, *option);
            break;
        }
    }
}

int ReplacePicker::chosen_planet() const {
    // No group exists before the first refill().
    if (!m_group) return -1;
    auto* pressed = dynamic_cast<ReplaceOption*>(m_group->pressed_button());
    if (!pressed || pressed->is_queued_for_deletion()) return -1;
    return pressed->planet_id();
}

int ReplacePicker::option_count() const {
    int n = 0;
    for (auto& c : children())
        if (dynamic_cast<ReplaceOption*>(c.get()) && !c->is_queued_for_deletion()) ++n;
    return n;
}

void ReplacePicker::describe(nlohmann::json& out) const {
    engine::Panel::describe(out);
    out["chosen"] = chosen_planet();
    out["options"] = option_count();
}

}  // namespace game
