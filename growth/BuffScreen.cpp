/*
 * Runs the sliding panel that lists the buff cards and shows the star dust balance. Each rebuild
 * reads the table, asks listed_buffs for the order and creates a new card per position. A card
 * reports a saved purchase to on_bought, which waits out the animation and emits update_task_list;
 * the screen listens to that event itself and rebuilds. Opening disables the attached menu buttons
 * and closing enables them again.
 */
#include "growth/BuffScreen.h"

#include "core/Buffs.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/RunState.h"
#include "core/Tables.h"
#include "core/UiStyle.h"
#include "core/records/Intensify.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/BoxContainer.h"
#include "engine/ui/TextureRect.h"
#include "growth/BuffCard.h"
#include "growth/BuffListing.h"

namespace game {

namespace {
constexpr engine::Vec2 buff_main_size{700, 1060};

// Gives the type-1 series one past its last table position as maximum, to match cards that use
// their position as level. If the last such record is at 9, the maximum is 10; with none, last
// stays -1 and the result is buff_top_level.
int type1_progress_max(const std::vector<Intensify>& table) {
    int last = -1;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (buff_type(table[i].intensify_type) == BuffType::ore_value) last = static_cast<int>(i);
    return std::max(buff_top_level, last + 1);
}
}  // namespace

BuffScreen::BuffScreen(const BuffParts& parts)
    : SlideInPanel(parts.art, parts.sound, {"BuffScreen", "BackShadow", "BuffTitle", "BuffMainSection"},
                   {128, 104, {(750 - buff_main_size.x) / 2, 246, buff_main_size.x, buff_main_size.y}}),
      m_parts(parts) {
    closes_on_shadow = true;
    // Must come before the connections below, whose handlers use m_dust and m_list.
    build();
    parts.events.update_task_list.connect(life(), [this](int) { rebuild_list(); });
    // Cards format their numbers when they are built, so a display change needs a full rebuild and
    // not just a new balance text.
    parts.ledger.on_display_change(life(), [this] {
        refresh_dust();
        rebuild_list();
    });
    parts.events.update_currency.connect(life(), [this](int type, double) {
        if (type == star_dust_id) refresh_dust();
    });
}

void BuffScreen::build() {
    auto* ribbon = add_title_ribbon(
        *title(), {{140, 4, 470, 96}, engine::Color(26, 20, 70, 240), engine::Color(0xc9, 0xa8, 0xff, 200),
                   engine::Color(20, 10, 60, 255), m_parts.art.photo_frames.frame("currency_icon", star_dust_id - 1),
                   {30, 18, 60, 60}, "星尘强化", {96, 0, 200, 96}});
    m_dust = ribbon->add<engine::Label>("StarDustHave", "", 28);
    m_dust->set_rect({290, 0, 160, 96});
    m_dust->style.align = engine::TextAlign::Right;
    m_dust->style.color = engine::Color(0xc9, 0xa8, 0xff);
    m_dust->style.bold = true;
    add_close_button("BuffCloseButton");

    // The list is 680 by 1032, which leaves a margin of 10 at the sides and 14 above and below.
    // Cards 660 wide fit inside it and are centred.
    m_list = main_section()->add<engine::ScrollList>("BuffList", engine::Vec2{buff_main_size.x - 20, buff_main_size.y - 28});
    m_list->position = {10, 14};
    if (auto* box = m_list->content_as<engine::BoxContainer>()) {
        box->size.x = m_list->size.x;
        box->align = engine::BoxContainer::Align::Center;
        box->spacing = 14;
        box->padding = 6;
    }
}

// A later call replaces the set of buttons to disable, while the connection made to an earlier
// entry button stays. Null entries in also_disabled are skipped.
void BuffScreen::attach_menu(engine::Button& enter, std::vector<engine::Button*> also_disabled) {
    enter.pressed.connect(life(), [this] { open(); });
    m_menu_buttons = {engine::NodeRef(&enter)};
    for (engine::Button* b : also_disabled)
        if (b) m_menu_buttons.emplace_back(b);
}

void BuffScreen::set_menu_buttons_disabled(bool disabled) {
    // The buttons belong to the menu, so they are held as NodeRef and a reference that yields no
    // button is passed over.
    for (const engine::NodeRef& ref : m_menu_buttons)
        if (auto* b = ref.get_as<engine::Button>()) b->set_disabled(disabled);
}

bool BuffScreen::may_slide() const { return !m_parts.state.is_handle_mouse_action; }

void BuffScreen::on_opened() {
    set_menu_buttons_disabled(true);
    refresh_dust();
    rebuild_list();
}

void BuffScreen::on_closing() {
    // Ends a drag still in progress, so the list does not go on following the pointer after the
    // panel closes.
    m_list->follow_pointer(false);
    set_menu_buttons_disabled(false);
}

void BuffScreen::rebuild_list() {
    engine::Control* content = m_list->content();
    if (!content) return;
    m_list->clear_items();
    // The removed cards can no longer report that the finger has left them, so following is
    // switched off here.
    m_list->follow_pointer(false);
    const auto table = m_parts.tables.read<Intensify>();
    const int type1_max = type1_progress_max(table);
    for (int position : listed_buffs(table)) {
        // The reference points into the local table; the card keeps its own copy of the record, so
        // it may outlive this function.
        const Intensify& r = table[static_cast<std::size_t>(position)];
        auto* card = content->add<BuffCard>(m_parts, position, r,
                                            buff_type(r.intensify_type) == BuffType::ore_value ? type1_max : buff_top_level,
                                            [this](int type, double seconds) { on_bought(type, seconds); });
        // Each card reports when it is held, and the list scrolls with the pointer for that time.
        card->list_drag().connect(life(), [this](bool held) { m_list->follow_pointer(held); });
    }
}

void BuffScreen::on_bought(int type, double animation_seconds) {
    // Raised by the screen, which outlives the card: a rebuild for another purchase may
    // remove this card before its animation ends, and the purchase still has to be announced.
    schedule(std::max(animation_seconds, 0.0), [this, type] { m_parts.events.update_task_list.emit(type); });
}

void BuffScreen::refresh_dust() { m_dust->text = m_parts.ledger.number_text(m_parts.ledger.player().star_dust); }

void BuffScreen::describe(nlohmann::json& out) const {
    SlideInPanel::describe(out);
    const engine::Control* content = m_list->content();
    int cards = 0;
    if (content)
        for (auto& c : content->children())
            if (!c->is_queued_for_deletion()) ++cards;
    out["cards"] = cards;
}

}  // namespace game
