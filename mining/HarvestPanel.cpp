/*
 * Shows the harvest pool with its button and moves the panel out of the way of other screens. The
 * hub's open events put it below the screen at once, and the close events slide it home. The
 * amount last shown is kept so that the label can be rewritten without a new value from outside.
 */
#include "mining/HarvestPanel.h"

#include "art/ArtSet.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/NumberFormat.h"
#include "core/UiStyle.h"
#include "engine/gfx/Sprite.h"
#include "engine/scene/Tween.h"

namespace game {

HarvestPanel::HarvestPanel(HubEvents& events, Ledger& ledger, const ArtSet& art)
    : engine::Panel("HarvestCoin", panel_size), m_ledger(ledger) {
    // The ledger formats the number, so a change of display needs the same pool written again.
    ledger.on_display_change(life(), [this] { show_pool(m_pool); });
    style_panel(*this);
    radius = 30;
    position = home;
    mouse_filter = MouseFilter::Stop;

    auto* coin = add<engine::Sprite>("", art.photo_frames.frame("big_currency_icon", 0));
    coin->position = {40, 32};
    coin->size = {46, 46};

    m_num = add<engine::Label>("NumLabel", "0", 36);
    m_num->set_rect({70, 6, 166, 52});
    m_num->style.bold = true;
    m_num->style.color = palette::gold_light;
    m_num->style.outline = engine::Color(60, 30, 0, 200);

    m_button = add<engine::Button>("HarvestButton", "收获", engine::Vec2{214, 46});
    m_button->position = {18, 60};
    m_button->text_style.size = 28;
    m_button->text_style.bold = true;
    style_gold_button(*m_button, art);

    for (auto* e : {&events.open_explore, &events.open_gift, &events.open_battle})
        e->connect(life(), [this] { step_aside(); });
    for (auto* e : {&events.close_explore, &events.close_gift, &events.close_battle})
        e->connect(life(), [this] { come_back(); });
}

void HarvestPanel::show_pool(double pool) {
    m_pool = pool;
    m_num->text = m_ledger.number_text(pool);
}

void HarvestPanel::step_aside() {
    // A slide home still running would go on moving the panel and undo the jump below the screen.
    kill_tweens();
    position = {home.x, hidden_y};
}

void HarvestPanel::come_back() {
    kill_tweens();
    // A close event can arrive while the panel is already at home, and then no tween is needed.
    if (position == home) return;
    create_tween()->property(this, engine::Tween::Property::Position, home, 0.2, engine::Ease::QuadOut);
}

void HarvestPanel::draw(engine::Renderer& r) const {
    const engine::Rect g = global_rect();
    // The shadow goes first so that the panel's own drawing covers all but its offset edge.
    r.fill_rect({g.x + 4, g.y + 8, g.w, g.h}, engine::Color(0, 0, 0, 100), radius);
    engine::Panel::draw(r);
    // A warm rim: this is where the star coins come out.
    r.stroke_rect({g.x + 5, g.y + 5, g.w - 10, g.h - 10}, palette::gold_light.with_alpha(70), 2, radius - 5);
}

}  // namespace game
