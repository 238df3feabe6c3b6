/*
 * Lays out a mine's upgrade popup, places it beside the mine and decides when it closes. The parts
 * are built once, hidden, and whoever owns the popup fills in their values through the accessors.
 * Opening takes the shared pointer guard, and the popup then listens to every press in the scene
 * tree to notice one outside itself. There are two ways to close: close() frees the guard at once,
 * while an outside press hides the popup first and frees the guard afterwards.
 */
#include "mining/UpLevelDialog.h"

#include <algorithm>

#include "art/ArtSet.h"
#include "core/Currency.h"
#include "core/Ledger.h"
#include "core/RunState.h"
#include "core/SoundManager.h"
#include "core/UiStyle.h"
#include "engine/scene/SceneTree.h"

namespace game {

namespace {

engine::Label* add_caption(engine::Node& parent, const char* text, engine::Rect r) {
    auto* l = parent.add<engine::Label>("", text, 24);
    l->set_rect(r);
    l->style.color = palette::muted;
    return l;
}

// The position given is the icon's centre, and the icon is a square of the given side.
engine::Sprite* add_icon(engine::Node& parent, const char* name, engine::ImagePtr image, engine::Vec2 centre, double side) {
    auto* s = parent.add<engine::Sprite>(name, std::move(image));
    s->position = centre;
    s->size = {side, side};
    return s;
}

}  // namespace

UpLevelDialog::UpLevelDialog(Ledger& ledger, RunState& state, SoundManager& sound, const ArtSet& art)
    : engine::Panel("UpLevelDialog", dialog_size), m_ledger(ledger), m_state(state), m_sound(sound), m_art(art) {
    on_back = [this] { close(); };
    style_panel(*this);
    fill = engine::Color(12, 22, 52);
    edge = palette::accent.with_alpha(150);
    mouse_filter = MouseFilter::Stop;
    canvas_layer = 5;
    visible = false;
    build_parts();
}

UpLevelDialog::~UpLevelDialog() { m_press_connection.disconnect(); }

void UpLevelDialog::build_parts() {
    const ArtSet& art = m_art;

    m_level_name = add<engine::Label>("LevelName", "Lv.0", 34);
    m_level_name->set_rect({26, 16, 120, 46});
    m_level_name->style.bold = true;
    m_level_name->style.color = palette::accent;

    m_level_progress = add<engine::ProgressBar>("LevelProgress", engine::Vec2{220, 22});
    m_level_progress->position = {140, 28};
    // The bar is full at 20, so its value is meant in levels.
    m_level_progress->max_value = 20;
    m_level_progress->back_texture = art.ui.frame("bar_back", 0);
    m_level_progress->fill_texture = art.ui.frame("bar_fill_gold", 0);

    // Reaching level 20 pays one gas: its icon sits at the end of the level bar.
    m_max_gift = add_icon(*this, "MaxGift", art.photo_frames.frame("currency_icon", 1), {396, 39}, 46);

    add_caption(*this, "每次产出", {26, 72, 110, 40});
    add_icon(*this, "", art.photo_frames.frame("currency_icon", 0), {160, 92}, 30);
    m_output_value = add<engine::RichText>("OutPutValue", "", 28);
    m_output_value->set_rect({182, 74, 240, 40});
    m_output_value->style.color = palette::gold_light;

    add_caption(*this, "产出间隔", {26, 118, 110, 40});
    m_output_time = add<engine::RichText>("OutPutTime", "", 28);
    m_output_time->set_rect({146, 120, 280, 40});
    m_output_time->style.color = palette::text;

    m_ensure = add<engine::Button>("EnsureUpLevel", "", engine::Vec2{340, 76});
    m_ensure->position = {50, 172};
    style_gold_button(*m_ensure, art);
    m_ensure_caption = m_ensure->add<engine::Label>("", "升级", 32);
    m_ensure_caption->set_rect({26, 0, 90, 76});
    m_ensure_caption->style.bold = true;
    m_ensure_caption->style.color = engine::Color(70, 36, 0);
    m_cost_icon = add_icon(*m_ensure, "", art.photo_frames.frame("currency_icon", 0), {150, 38}, 36);
    m_cost_num = m_ensure->add<engine::Label>("CostNum", "0", 30);
    m_cost_num->set_rect({172, 0, 150, 76});
    m_cost_num->style.bold = true;
    m_cost_num->style.color = engine::Color(70, 36, 0);

    m_afford_time = add<AffordHint>(m_ledger, m_state, "AffordTime", 24);
    m_afford_time->set_rect({20, 252, 400, 34});
}

// Stretches the cost label over the whole button so its text is centred there. The text itself is
// not set here, and nothing in this class puts the hidden parts back.
void UpLevelDialog::show_top_level() {
    m_ensure_caption->visible = false;
    m_cost_icon->visible = false;
    m_cost_num->set_rect({0, 0, m_ensure->size.x, m_ensure->size.y});
    m_cost_num->style.align = engine::TextAlign::Center;
    m_max_gift->visible = false;
    m_afford_time->set_price(star_coin_id, 0);
}

bool UpLevelDialog::open(engine::Vec2 anchor) {
    // Refused before the click sound, so a press that opens nothing is silent.
    if (m_state.is_handle_mouse_action) return false;
    m_sound.play_sfx("PressButton");
    // Centred on the mine, kept a margin clear of the screen's sides.
    double x = anchor.x - size.x / 2;
    // With a width of 440, an anchor at x 700 would reach 920, so the popup moves left to 294; an
    // anchor at x 100 would start at -120, so it moves to 16.
    if (x + size.x > viewport_width - side_margin) x = viewport_width - side_margin - size.x;
    if (x < side_margin) x = side_margin;
    // Under the mine, unless that would run into the planet bar: then over it.
    double y = anchor.y + below_gap;
    // With a height of 296, anchors down to y 660 open below. From y 700 the bottom would be at
    // 1092, past 1052, so the popup goes above instead, starting at 292.
    if (y + size.y > lowest_bottom) y = anchor.y - above_gap - size.y;
    set_global_position({x, y});
    visible = true;
    m_afford_time->refresh();
    m_guard = m_state.is_handle_mouse_action.hold();
    return true;
}

void UpLevelDialog::close() {
    visible = false;
    m_guard.release();
}

void UpLevelDialog::on_enter_tree() {
    // Dropping the old connection first keeps one listener per popup when it enters a tree again.
    m_press_connection.disconnect();
    if (tree()) m_press_connection = tree()->pointer_pressed.connect(life(), [this](engine::Vec2 p) { on_press_anywhere(p); });
}

void UpLevelDialog::on_exit_tree() {
    m_press_connection.disconnect();
    // Leaving the tree while open must free the guard, or harvests and other popups would stay
    // blocked.
    if (visible) close();
}

void UpLevelDialog::on_press_anywhere(engine::Vec2 global) {
    if (!visible) return;
    // A popup whose view went behind is not on screen: any press closes it.
    if (is_visible_in_tree() && global_rect().contains(global)) return;
    // From here is_open() is false although the guard is still held, and open() refuses until it
    // is let go.
    visible = false;
    // Let the guard go after this press has been handled, so it does not also reach what
    // lies beneath the popup (a harvest, an unlock, a menu button).
    schedule(0, [this] {
        // If the popup has been opened again by then, the guard belongs to that opening and is
        // kept.
        if (!visible) m_guard.release();
    });
}

void UpLevelDialog::draw(engine::Renderer& r) const {
    const engine::Rect g = global_rect();
    // The shadow goes first so the panel covers all but its offset edge.
    r.fill_rect({g.x + 4, g.y + 8, g.w, g.h}, engine::Color(0, 0, 0, 90), radius);
    engine::Panel::draw(r);
    // The rule at 66 falls between the level row, which ends at 62, and the first caption at 72.
    r.fill_rect({g.x + 18, g.y + 66, g.w - 36, 2}, palette::edge);
}

}  // namespace game
