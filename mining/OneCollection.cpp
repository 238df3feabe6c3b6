/*
 * Runs a button that emits the harvest signal and then rests until the repeating timer next fires.
 * The timer follows the buff and not the press, so a press late in a period rests only for what is
 * left of it. The label, colours and disabled state are all derived in refresh from m_collected
 * and the timer, and process repeats that to keep the countdown moving.
 */
#include "mining/OneCollection.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/Buffs.h"
#include "core/HubEvents.h"
#include "core/InputGuard.h"
#include "core/Tables.h"
#include "core/UiStyle.h"
#include "core/records/Intensify.h"

namespace game {

namespace {
constexpr engine::Vec2 button_size{196, 74};

std::string countdown(double seconds) {
    // Rounds up, so 59.2 seconds shows 01:00 and 00:00 never appears while a visible part of a
    // second remains. The tiny subtraction keeps 60.0000000001 from showing 01:01, and a negative
    // time shows as zero.
    const long long s = std::max(0LL, static_cast<long long>(std::ceil(seconds - 1e-9)));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", s / 60, s % 60);
    return buf;
}
}  // namespace

OneCollection::OneCollection(HubEvents& events, Tables& tables, const InputGuard& input_guard, engine::ImagePtr picture)
    : engine::Button("OneCollection", "", button_size), m_events(events), m_tables(tables), m_input_guard(input_guard) {
    icon = std::move(picture);
    visible = false;
    m_timer = add<engine::Timer>("CollectionTimer", 60.0, engine::Timer::Mode::Repeating);
    m_timer->timeout.connect(life(), [this] {
        m_collected = false;
        refresh();
    });
    m_label = add<engine::Label>("CollectionLabel", ready_text, 28);
    m_label->position = {72, 0};
    m_label->size = {button_size.x - 78, button_size.y - 6};
    m_label->style.align = engine::TextAlign::Center;
    m_label->style.bold = true;
    m_label->style.color = engine::Color(92, 44, 0);

    pressed.connect(life(), [this] { collect(); });
    events.update_task_list.connect(life(), [this](int type) {
        if (buff_type(type) == BuffType::one_click_collect) apply_cooldown_buff();
    });
    // Must come last, since it uses both the timer and the label. A buff already in the table
    // takes effect here without waiting for a signal.
    apply_cooldown_buff();
}

void OneCollection::apply_cooldown_buff() {
    const auto table = m_tables.read<Intensify>();
    if (buff_type_active(table, BuffType::one_click_collect)) visible = true;
    const double minutes = buff_type_value(table, BuffType::one_click_collect);
    // The buff value is in minutes, so 5 asks for 300 seconds. Zero or a non-finite value stops
    // the timer, and the button then needs no rest.
    if (minutes != 0 && std::isfinite(minutes)) m_timer->start(floored_duration(minutes * 60));
    else m_timer->stop();
    refresh();
}

void OneCollection::collect() {
    // The press that closes an upgrade popup reaches no view's harvest: it must not use up
    // the period either.
    if (m_input_guard) return;
    m_events.on_click_harvest.emit();
    // Set after the signal, so listeners still see is_collected() as it was before this press.
    m_collected = true;
    refresh();
}

void OneCollection::refresh() {
    // Both conditions are needed: a stopped timer sends no timeout to clear m_collected, and the
    // flag alone would lock the button for good.
    const bool resting = m_collected && !m_timer->is_stopped();
    m_label->text = resting ? countdown(m_timer->time_left()) : ready_text;
    m_label->style.color = resting ? engine::Color(240, 236, 228) : engine::Color(92, 44, 0);
    set_disabled(resting);
    focusable = !resting;
}

void OneCollection::process(double) { refresh(); }

void OneCollection::draw(engine::Renderer& r) const {
    const engine::Rect g = global_rect();
    const bool off = is_disabled();
    const double radius = g.h / 2;
    const double sink = is_held() ? 3 : 0;
    const engine::Color face = off ? engine::Color(110, 104, 96) : engine::Color(255, 196, 60);
    const engine::Color deep = off ? engine::Color(64, 60, 56) : engine::Color(176, 96, 14);
    r.fill_rect({g.x, g.y + 6, g.w, g.h}, engine::Color(0, 0, 0, 90), radius);
    // The height shrinks by as much as the top sinks, so the bottom edge stays put. Held, the face
    // drops 3 and leaves 3 units of this rim visible instead of 6.
    r.fill_rect({g.x, g.y + sink, g.w, g.h - sink}, deep, radius);
    const engine::Rect top{g.x, g.y + sink, g.w, g.h - 6};
    r.fill_rect(top, face, radius);
    r.fill_rect({top.x + 10, top.y + 4, top.w - 20, top.h * 0.4}, engine::Color(255, 255, 255, off ? 30 : 90), radius * 0.6);
    r.stroke_rect(top, engine::Color(255, 240, 200, 200), 2.5, radius);
    // The icon sits in a round well on the left.
    const engine::Vec2 c{top.x + 38, top.y + top.h / 2};
    r.fill_circle(c, 30, off ? engine::Color(70, 66, 62) : engine::Color(120, 60, 8));
    if (icon) r.image(*icon, {c.x - 28, c.y - 28, 56, 56}, 0, off ? engine::Color(150, 150, 150) : engine::Color(255, 255, 255));
}

void OneCollection::describe(nlohmann::json& out) const {
    engine::Button::describe(out);
    out["text"] = m_label->text;
    out["collected"] = m_collected;
}

}  // namespace game
