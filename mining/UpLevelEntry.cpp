/*
 * Turns a tap on a built mine into one signal and draws the tag that invites it. A press sets a
 * held flag, which lights up the area and the tag, and letting go inside the area emits the
 * signal; a cancelled pointer only clears the flag.
 */
#include "mining/UpLevelEntry.h"

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/UiStyle.h"

namespace game {

namespace {
constexpr double tag_height = 34;
constexpr double tag_width = 104;
}  // namespace

UpLevelEntry::UpLevelEntry(const ArtSet& art, engine::Vec2 size) : engine::Control("UpLevel", size) {
    mouse_filter = MouseFilter::Stop;
    m_hint = add<engine::AnimatedSprite>("EnterUpLevelAnimation", &art.effects);
    m_hint->configure("hint", 6, engine::Playback::Loop);
    m_hint->size = {34, 34};
    // Placed 58 right of the middle, just past the tag's right edge at 52.
    m_hint->position = {size.x / 2 + tag_width / 2 + 6, size.y - tag_height / 2 - 2};
    m_hint->play("hint");
}

engine::Rect UpLevelEntry::tag_rect() const {
    const engine::Rect g = global_rect();
    return {g.x + (g.w - tag_width) / 2, g.y + g.h - tag_height, tag_width, tag_height};
}

bool UpLevelEntry::on_pointer(const engine::PointerEvent& e) {
    if (!e.primary) return false;
    switch (e.kind) {
        case engine::PointerEvent::Kind::Down:
            m_held = true;
            return true;
        case engine::PointerEvent::Kind::Up: {
            const bool was_held = m_held;
            // Cleared before the signal, so listeners never see the entry still held.
            m_held = false;
            if (was_held && global_rect().contains({e.x, e.y})) pressed.emit();
            return true;
        }
        case engine::PointerEvent::Kind::Move:
            // Moves are taken but leave the flag alone: sliding out and back in before letting go
            // still counts as a tap.
            return true;
        case engine::PointerEvent::Kind::Scroll: break;  // routed to lists, never to controls
    }
    return false;
}

void UpLevelEntry::draw(engine::Renderer& r) const {
    const engine::Rect g = global_rect();
    if (m_held) r.fill_rect(g, engine::Color(95, 205, 228, 40), 26);
    const engine::Rect t = tag_rect();
    r.fill_rect({t.x, t.y + 3, t.w, t.h}, engine::Color(0, 0, 0, 90), t.h / 2);
    r.fill_rect(t, m_held ? engine::Color(22, 110, 150, 235) : engine::Color(24, 60, 110, 230), t.h / 2);
    r.stroke_rect(t, palette::accent.with_alpha(200), 2, t.h / 2);
    engine::TextStyle st;
    st.size = 22;
    st.bold = true;
    st.align = engine::TextAlign::Center;
    st.color = palette::text;
    // At size 22 this puts the text 6 below the top of the 34 high tag.
    r.text("升级", {t.x + t.w / 2, t.y + (t.h - st.size * 1.3) / 2 + st.size * 0.15}, st);
}

void UpLevelEntry::describe(nlohmann::json& out) const {
    engine::Control::describe(out);
    out["disabled"] = false;
    out["text"] = "升级";
}

}  // namespace game
