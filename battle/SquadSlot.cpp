/*
 * Shows one squad unit in battle and counts down its eggs. The constructor builds the widgets
 * once; fill and empty then reuse them for whichever unit takes the slot. The repeating timer is
 * exposed to the caller, who takes eggs through take_egg, while process mirrors the timer in the
 * bar.
 */
#include "battle/SquadSlot.h"

#include "art/ArtSet.h"
#include "battle/UnitStats.h"
#include "core/LayoutKit.h"
#include "core/UiStyle.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace K = layout_kit;

SquadSlot::SquadSlot(const BattleParts& parts, int index)
    : engine::Control("SelectSlot" + std::to_string(index), slot_size), m_parts(parts) {
    const double w = slot_size.x;
    m_quality = K::picture(*this, "SelectQuality", nullptr, {w / 2 - 56, 0, 112, 112});
    m_figure = add<engine::AnimatedSprite>("SelectRole", &parts.art.battle_frames);
    m_figure->position = {w / 2, 56};
    m_figure->size = {84, 84};
    m_type = K::picture(*this, "SelectType", nullptr, {w / 2 + 26, 72, 40, 40});
    m_num = K::label(*this, "SelectNum", "", {0, 114, w, 32}, 26, palette::text, true);
    m_bar = add<engine::ProgressBar>("SelectBar", engine::Vec2{120, 14});
    m_bar->position = {w / 2 - 60, 150};
    m_bar->fill = engine::Color::hex(0xffd166);
    m_timer = add<engine::Timer>("SelectTimer", 1.0, engine::Timer::Mode::Repeating);
}

void SquadSlot::fill(int role_id, const Role& role, bool doubled) {
    m_role_id = role_id;
    m_eggs = unit_eggs(role);
    // With 5 eggs the count starts at 5/5, or at 10/10 when doubled; m_eggs stays 5 either way.
    m_left = m_hatch_total = doubled ? 2 * m_eggs : m_eggs;
    // Qualities count from 1 and frames from 0.
    m_quality->texture = m_parts.art.battle_frames.frame("select_role_quality", role.role_quality - 1);
    m_type->texture = m_parts.art.battle_frames.frame("role_type", role.role_type);
    m_figure->play(role.walk_anima);
    show_count();
    m_bar->max_value = role.output_time;
    m_bar->value = 0;
    // The timer is left stopped; nothing in this class starts it.
    m_timer->stop();
    // An output time of 0 or less falls back to one second.
    m_timer->set_wait_time(role.output_time > 0 ? role.output_time : 1);
    visible = true;
}

void SquadSlot::empty() {
    m_role_id = -1;
    m_eggs = m_left = m_hatch_total = 0;
    m_timer->stop();
    visible = false;
}

// Taking the last egg still returns true and leaves the timer running; the next call finds none
// and stops it.
bool SquadSlot::take_egg() {
    if (m_left <= 0) {
        m_timer->stop();
        m_bar->value = m_bar->max_value;
        return false;
    }
    --m_left;
    show_count();
    return true;
}

void SquadSlot::show_count() { m_num->text = std::to_string(m_left) + "/" + std::to_string(m_hatch_total); }

void SquadSlot::process(double) {
    // A stopped timer leaves the bar alone, so the full bar set by take_egg stays.
    if (!m_timer->is_stopped()) m_bar->value = m_timer->time_left();
}

}  // namespace game
