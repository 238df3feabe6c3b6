/*
 * Builds one row of the buff list and carries its purchase through. The constructor works out the
 * card level and shown value, lays the controls out from them, then follows star dust changes to
 * keep the button current. A press runs purchase, which saves price and level in one commit, gives
 * the owner the animation length and starts play_done. A visible mask marks the card as busy from
 * the press until the animation ends or the purchase fails. The texts and the bar are not redrawn
 * after a purchase; BuffScreen replaces the card when it rebuilds its list.
 */
#include "growth/BuffCard.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/AffordHint.h"
#include "core/Buffs.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/RunState.h"
#include "core/Tables.h"
#include "engine/platform/Log.h"
#include "core/SoundManager.h"
#include "core/TableCommit.h"
#include "core/UiStyle.h"
#include "core/records/Intensify.h"
#include "core/records/JsonNumber.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/ScrollList.h"
#include "growth/BuffListing.h"

namespace game {

BuffCard::BuffCard(const BuffParts& parts, int task_id, const Intensify& record, int progress_max, Bought on_bought)
    : engine::Control("BuffCard" + std::to_string(task_id), card_size),
      m_parts(parts),
      m_task_id(task_id),
      m_record(record),
      m_on_bought(std::move(on_bought)),
      m_drag(parts.events, "buff") {
    // Both values must be set before build, which puts them into the level text, the description
    // and the progress bar.
    m_n = buff_card_level(record, task_id);
    m_shown = buff_shown_value(record, m_n);
    build(progress_max);
    refresh_button();
    parts.events.update_currency.connect(life(), [this](int currency_type, double) {
        if (currency_type == m_record.consume_type && currency_type == star_dust_id) refresh_button();
    });
}

// Kinds from ore_quality_value to planet_level_interval are read from this card's own record, the
// rest through buff_type_value with the tables. The range test rests on the order of BuffType: a
// kind inserted between those two would be treated as a matched one.
double BuffCard::given_now() const {
    const BuffType type = buff_type(m_record.intensify_type);
    // The matched kinds apply per quality or grade: the card's own record is what it gives.
    const int n = m_record.intensify_type;
    if (n >= static_cast<int>(BuffType::ore_quality_value) && n <= static_cast<int>(BuffType::planet_level_interval))
        return applied_buff_value(type, buff_value(m_record));
    return applied_buff_value(type, buff_type_value(m_parts.tables, type));
}

// Level 2 of 6 with a gain of 30 in percent reads "Lv.2/6  当前 30%". A gain of exactly 0 shows the
// not-yet-raised text instead.
std::string BuffCard::level_text(int progress_max) const {
    const double given = given_now();
    return "Lv." + std::to_string(m_n) + "/" + std::to_string(std::max(1, progress_max)) + "  " +
           (given == 0 ? std::string("未强化") : buff_effect_text(m_record.intensify_desc, given));
}

// Creates every control whatever the record's level; top only picks colours, the hint's price and
// what is visible. That is why refresh_button and purchase can use m_ensure and m_mask without a
// null check.
void BuffCard::build(int progress_max) {
    const ArtSet& art = m_parts.art;
    const bool top = m_record.intensify_unlock_level >= buff_top_level;
    auto* back = add<engine::Panel>("CardBack", size, engine::Color(20, 34, 74, 225));
    back->radius = 20;
    back->edge = top ? palette::gold_light.with_alpha(150) : palette::edge;

    auto* frame = add<engine::TextureRect>("IconFrame", art.ui.frame("slot_frame", 0), engine::Vec2{124, 124});
    frame->position = {18, 36};
    frame->stretch = engine::TextureRect::Stretch::Scale;
    auto* icon = add<engine::TextureRect>("TaskIcon", m_parts.art.photo_frames.frame("intensify_icon", m_record.intensify_icon),
                                          engine::Vec2{100, 100});
    icon->position = {30, 48};

    auto* title = add<engine::Label>("TaskTitle", m_record.intensify_name, 32);
    title->set_rect({160, 14, 310, 44});
    title->style.bold = true;
    title->style.color = top ? palette::gold_light : palette::text;

    auto* level = add<engine::Label>("TaskLevel", level_text(progress_max), 22);
    level->set_rect({300, 22, 170, 32});
    level->style.align = engine::TextAlign::Right;
    level->style.color = palette::gold_light;

    m_content = add<engine::RichText>("TaskContent", buff_description(m_record.intensify_desc, m_shown), 24);
    m_content->set_rect({160, 60, 300, 76});
    m_content->style.color = palette::muted;
    m_content->wrap_phrases = true;

    m_progress = add<engine::ProgressBar>("TaskProgress", engine::Vec2{300, 22});
    m_progress->position = {160, 150};
    m_progress->max_value = std::max(1, progress_max);
    m_progress->value = m_n;
    m_progress->back_texture = art.ui.frame("bar_back", 0);
    m_progress->fill_texture = art.ui.frame(top ? "bar_fill_gold" : "bar_fill", 0);

    auto* cost_icon = add<engine::TextureRect>("CostIcon", m_parts.art.photo_frames.frame("currency_icon", star_dust_id - 1),
                                               engine::Vec2{40, 40});
    cost_icon->position = {488, 26};
    m_cost = add<engine::Label>("CostNum", m_parts.ledger.number_text(m_record.consume_val), 30);
    m_cost->set_rect({532, 22, 116, 48});
    m_cost->style.bold = true;
    m_cost->style.color = engine::Color(0xc9, 0xa8, 0xff);

    m_ensure = add<engine::Button>("EnsureButton", "强化", engine::Vec2{164, 80});
    m_ensure->position = {482, 90};
    style_gold_button(*m_ensure, art);
    m_ensure->text_style.size = 34;
    m_ensure->text_style.bold = true;
    m_ensure->pressed.connect(life(), [this] { purchase(); });

    m_over = add<engine::Label>("OverLevelLabel", "已满级", 36);
    m_over->set_rect({482, 70, 164, 80});
    m_over->style.align = engine::TextAlign::Center;
    m_over->style.bold = true;
    m_over->style.color = palette::gold_light;
    m_over->style.outline = engine::Color(70, 36, 0, 220);

    // Has the button's size and place and is created after it, so that while visible it stops
    // pointer input meant for the button. Its visibility doubles as the busy flag purchase tests.
    m_mask = add<engine::Control>("ButtonMask", engine::Vec2{164, 80});
    m_mask->position = m_ensure->position;
    m_mask->mouse_filter = MouseFilter::Stop;
    m_mask->visible = false;

    m_done = add<engine::AnimatedSprite>("TaskDoneAnima", &art.effects);
    m_done->position = {330, 98};
    m_done->size = {200, 200};
    m_done->configure("buff_done", 12, engine::Playback::Once);
    m_done->visible = false;

    m_afford = add<AffordHint>(m_parts.ledger, m_parts.state, "AffordTime", 20);
    m_afford->set_rect({160, 176, 486, 28});
    m_afford->style.align = engine::TextAlign::Left;
    // A card at the top level has nothing left to buy, so its hint gets a price of 0.
    m_afford->set_price(m_record.consume_type, top ? 0 : m_record.consume_val);

    m_over->visible = top;
    m_ensure->visible = !top;
    cost_icon->visible = !top;
    m_cost->visible = !top;
}

// A balance equal to the price is enough: at a price of 50, 49 disables the button and 50 enables
// it. Focus is switched along with it so that it cannot rest on a button that does nothing.
void BuffCard::refresh_button() {
    const bool short_of_dust = m_parts.ledger.player().star_dust < m_record.consume_val;
    m_ensure->set_disabled(short_of_dust);
    m_ensure->focusable = !short_of_dust;
    if (m_afford) m_afford->refresh();
}

void BuffCard::purchase() {
    // purchase is public, so it checks the mask itself instead of relying on the mask to block
    // presses.
    if (m_record.consume_type != star_dust_id || m_mask->visible) return;
    if (m_record.intensify_unlock_level >= buff_top_level) return;
    // The table is read afresh because other records may have changed since the card copied its
    // own; writing back an older table would undo those changes.
    auto table = m_parts.tables.read<Intensify>();
    // The task id is the record's index in the table, so it must be in range before it is used
    // below.
    if (m_task_id < 0 || m_task_id >= static_cast<int>(table.size())) {
        m_parts.log.line("buff card " + std::to_string(m_task_id) + ": no such record in intensify.json");
        return;
    }
    m_mask->visible = true;
    // The star dust and the new level commit together.
    TableCommit tx(m_parts.tables);
    // A refused payment ends here before any level is written, and dropping the mask lets the
    // player try again.
    if (!m_parts.ledger.is_update_currency(star_dust_id, opt_spend, m_record.consume_val, tx)) {
        m_mask->visible = false;
        m_parts.events.toast.emit("星尘不足");
        return;
    }
    Intensify& saved = table[static_cast<std::size_t>(m_task_id)];
    // At card level 2 this stores 3; for type 1 it stores the top level at once. The max keeps a
    // stored level that is already higher from being lowered.
    saved.intensify_unlock_level = std::max(saved.intensify_unlock_level, buff_level_after_purchase(m_record, m_n));
    tx.write(table);
    if (!tx.commit()) {
        m_mask->visible = false;
        return;
    }
    // The card's own copy follows only after a successful commit, so a failed save leaves it at
    // its old level.
    m_record.intensify_unlock_level = saved.intensify_unlock_level;
    m_n = std::min(m_n + 1, buff_top_level);
    m_parts.sound.play_sfx("ClickIntensify");
    // Frame count over frame rate: 24 frames at 12 per second would give 2 seconds. Without an
    // atlas or the strip the length is 0 and the owner announces the purchase without a wait.
    const double anim_seconds = m_done->atlas() && m_done->atlas()->has_strip("buff_done")
                                    ? m_done->atlas()->frame_count("buff_done") / m_done->fps_of("buff_done")
                                    : 0.0;
    if (m_on_bought) m_on_bought(m_record.intensify_type, anim_seconds);
    start(play_done());
}

// The mask comes off only after finished has fired, so until then purchase refuses another press
// on this card.
engine::Task BuffCard::play_done() {
    m_done->visible = true;
    m_done->restart("buff_done");
    co_await engine::next(m_done->finished);
    m_done->visible = false;
    m_mask->visible = false;
}

// A card scrolled partly out of view keeps its full rectangle, so the point must also lie inside
// the nearest ScrollList above it. With no such ancestor the card's rectangle alone decides.
bool BuffCard::pointer_inside() const {
    if (!tree() || !is_visible_in_tree() || !tree()->is_pointer_down()) return false;
    const engine::Vec2 p = tree()->pointer_position();
    if (!global_rect().contains(p)) return false;
    // Only the part of the card the list shows counts.
    for (const engine::Node* n = parent(); n; n = n->parent())
        if (auto* list = dynamic_cast<const engine::ScrollList*>(n)) return list->global_rect().contains(p);
    return true;
}

void BuffCard::process(double) {
    // A touch that is on the card drags the list; on a desktop only a held button counts
    // as a finger on the glass.
    m_drag.set_held(pointer_inside());
}

void BuffCard::describe(nlohmann::json& out) const {
    engine::Control::describe(out);
    out["task_id"] = m_task_id;
    out["task_type"] = m_record.intensify_type;
    // This is the card level, not the buff's value, which goes out as shown_value.
    out["value"] = m_n;
    out["shown_value"] = json_number(m_shown);
    out["text"] = m_content->plain_text();
}

}  // namespace game
