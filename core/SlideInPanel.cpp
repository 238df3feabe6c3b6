/*
 * Builds a full-screen control on canvas layer 10 whose title and main section wait off screen
 * until open() tweens them to the resting places in m_layout, and close() tweens them back. m_open
 * flips as a slide begins, so it tells where the panel is heading; visible stays true until a
 * slide out has ended. A press on the shadow and a back request go through dismiss(), which a
 * screen may override.
 */
#include "core/SlideInPanel.h"

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/LayoutKit.h"
#include "core/SoundManager.h"
#include "core/UiStyle.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"

namespace game {

namespace {
constexpr double screen_w = 750, screen_h = 1334;
}

SlideInPanel::SlideInPanel(const ArtSet& art, SoundManager& sound, const Names& names, const Layout& layout)
    : engine::Control(names.root, {screen_w, screen_h}), m_art(art), m_sound(sound), m_layout(layout) {
    canvas_layer = 10;
    visible = false;
    m_shadow = layout_kit::backdrop(*this, names.shadow);
    // Shown while open: a back request dismisses the panel as a press on the shadow would.
    m_shadow->on_back = [this] { dismiss(); };
    m_title = add<engine::Control>(names.title, engine::Vec2{screen_w, layout.title_height});
    // Hidden 40 beyond its own height: a title 100 high waits at y -140. slide(false) sends it
    // back to the same place, so the two sums must agree.
    m_title->position = {0, -layout.title_height - 40};
    m_main = add<engine::Panel>(names.main, engine::Vec2{layout.main.w, layout.main.h});
    style_panel(*m_main);
    m_main->mouse_filter = MouseFilter::Stop;
    m_main->position = {layout.main.x, screen_h + 40};
}

void SlideInPanel::on_enter_tree() {
    m_press_connection = tree()->pointer_pressed.connect(life(), [this](engine::Vec2 p) {
        // m_open is tested because the shadow belongs to a closed panel too; a press during the
        // slide out must not dismiss again.
        if (closes_on_shadow && m_open && tree() && tree()->node_at(p) == m_shadow) dismiss();
    });
}

engine::Panel* SlideInPanel::add_ribbon(engine::ImagePtr icon, const std::string& text) {
    return add_title_ribbon(*m_title, {{155, 4, 440, 100}, engine::Color(16, 40, 80, 240), palette::accent.with_alpha(210),
                                       engine::Color(6, 20, 50, 255), std::move(icon), {34, 18, 64, 64}, text,
                                       {110, 0, 260, 100}});
}

engine::Button* SlideInPanel::add_close_button(const char* name, engine::Vec2 at, engine::Node* parent) {
    auto* button = (parent ? parent : m_title)->add<engine::Button>(name, "", engine::Vec2{72, 72});
    button->position = at;
    button->skin.flat = true;
    button->icon = m_art.ui.frame("close", 0);
    // Straight to close(), not dismiss(): this button skips any choice an override of dismiss()
    // would offer, though may_slide() can still refuse.
    button->pressed.connect(life(), [this] { close(); });
    return button;
}

void SlideInPanel::set_main_rect(engine::Rect rect) {
    m_layout.main = rect;
    m_main->size = {rect.w, rect.h};
    m_main->position.x = rect.x;
    // A closed panel keeps its y off screen; the new resting y waits in m_layout for the next
    // slide in.
    if (m_open) m_main->position.y = rect.y;
}

void SlideInPanel::set_title_y(double y) {
    m_layout.title_y = y;
    if (m_open) m_title->position.y = y;
}

void SlideInPanel::open() {
    if (m_open || !may_slide()) return;
    m_open = true;
    m_sound.play_sfx("EnterScene");
    visible = true;
    m_shadow->visible = true;
    slide(true);
    // After slide(), whose kill_tweens() would otherwise end tweens the hook starts on this panel.
    // on_closing() runs before its slide, so it has no such cover.
    on_opened();
}

void SlideInPanel::close() {
    if (!m_open || !may_slide()) return;
    m_open = false;
    m_sound.play_sfx("EnterScene");
    m_shadow->visible = false;
    on_closing();
    slide(false);
}

void SlideInPanel::slide(bool in) {
    kill_tweens();
    const engine::Vec2 title_to{0, in ? m_layout.title_y : -m_layout.title_height - 40};
    const engine::Vec2 main_to{m_layout.main.x, in ? m_layout.main.y : screen_h + 40};
    const engine::Ease ease = in ? engine::Ease::QuadOut : engine::Ease::QuadIn;
    auto* t = create_tween();
    t->property(m_title, engine::Tween::Property::Position, title_to, slide_seconds, ease);
    t->parallel().property(m_main, engine::Tween::Property::Position, main_to, slide_seconds, ease);
    // Opening again during the slide out sets m_open, and the check then keeps the reopened panel
    // from being hidden.
    if (!in) t->callback([this] {
        if (!m_open) visible = false;
    });
}

void SlideInPanel::describe(nlohmann::json& out) const {
    engine::Control::describe(out);
    out["open"] = m_open;
}

}  // namespace game
