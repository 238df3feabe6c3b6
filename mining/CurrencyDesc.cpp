/*
 * Composes the text for one currency and shows it in a popup that hangs below the currency's item.
 * The caller passes that text to open_under, which places the box and fixes the pointer offset
 * that draw later uses to aim at the item.
 */
#include "mining/CurrencyDesc.h"

#include <algorithm>

#include "core/Currency.h"
#include "core/UiStyle.h"

namespace game {

namespace {

std::string described(int currency_id, const char* use) {
    return currency_name(currency_id) + "\n来源：" + currency_source(currency_id) + "\n用途：" + use;
}

}  // namespace

std::string currency_description(int currency_id) {
    switch (currency_id) {
        case star_coin_id: return described(currency_id, "升级矿场等");
        case gas_id: return described(currency_id, "占领新星球");
        case star_dust_id: return described(currency_id, "强化");
        case explore_point_id: return described(currency_id, "探索消耗");
        default: return {};
    }
}

CurrencyDesc::CurrencyDesc() : engine::Panel("CurrencyDesc", popup_size) {
    visible = false;
    mouse_filter = MouseFilter::Stop;
    m_label = add<engine::Label>("DescLabel", "", 26);
    m_label->position = {22, 10};
    m_label->size = {popup_size.x - 44, popup_size.y - 20};
    m_label->style.color = palette::text;
    // A long list of sources takes two lines, broken between its items.
    m_label->wrap = true;
    m_label->wrap_phrases = true;
}

double CurrencyDesc::kept_inside(double x, double width, double limit) {
    // A popup 710 wide wanted at 570 would end at 1280, so it moves to 750 - 710 = 40. One wider
    // than the limit gives a negative x, which the max turns into 0.
    if (x + width > limit) x = limit - width;
    return std::max(0.0, x);
}

void CurrencyDesc::open_under(const engine::Rect& item, const std::string& text) {
    m_label->text = text;
    const engine::Vec2 origin = parent() ? parent()->global_position() : engine::Vec2{};
    const double x = kept_inside(item.x, size.x);
    // The item is in global coordinates but position is relative to the parent, so the parent's
    // origin comes off. The gap of 14 leaves room for the pointer.
    position = {x - origin.x, item.y + item.h + 14 - origin.y};
    // With an item at 570, 158 wide, and the popup at 40, the pointer sits at 570 + 60 - 40 = 590.
    m_arrow_x = std::clamp(item.x + std::min(item.w, 120.0) / 2 - x, 24.0, size.x - 24);
    visible = true;
}

void CurrencyDesc::draw(engine::Renderer& r) const {
    const engine::Rect g = global_rect();
    r.fill_rect({g.x, g.y + 6, g.w, g.h}, engine::Color(0, 0, 0, 110), 20);
    r.fill_rect(g, engine::Color(12, 22, 52), 20);
    r.stroke_rect(g, palette::accent.with_alpha(180), 2, 20);
    // A small pointer up to the item.
    const double ax = g.x + m_arrow_x;
    for (int i = 0; i < 10; ++i)
        r.line({ax - (10 - i), g.y - i}, {ax + (10 - i), g.y - i}, engine::Color(12, 22, 52), 1.5);
    r.line({ax - 11, g.y + 1}, {ax, g.y - 10}, palette::accent.with_alpha(180), 2);
    r.line({ax, g.y - 10}, {ax + 11, g.y + 1}, palette::accent.with_alpha(180), 2);
}

}  // namespace game
