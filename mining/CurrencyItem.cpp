/*
 * Draws a currency pill and sets up its balance label, with the picture and the number placed from
 * the same well radius so that they don't overlap.
 */
#include "mining/CurrencyItem.h"

#include "mining/CurrencyNumber.h"

namespace game {

namespace {
constexpr double well_radius = 27;
}

CurrencyItem::CurrencyItem(std::string name, int currency_id, engine::ImagePtr picture, const std::string& number_name,
                           engine::Color number_colour)
    : engine::Button(std::move(name), "", item_size), m_currency_id(currency_id) {
    icon = std::move(picture);
    m_number = add<CurrencyNumber>(number_name, 27);
    m_number->position = {2 * well_radius + 2, 0};
    // The number starts at 56, just past the well, and is 158 - 54 - 12 = 92 wide, ending 10 short
    // of the item's right edge.
    m_number->size = {item_size.x - 2 * well_radius - 12, item_size.y};
    m_number->style.align = engine::TextAlign::Center;
    m_number->style.bold = true;
    m_number->style.color = number_colour;
    m_number->style.outline = engine::Color(0, 0, 0, 160);
}

engine::Vec2 CurrencyItem::icon_center() const {
    const engine::Rect g = global_rect();
    // Found from the global rectangle on every call, so it follows the item when the bar moves.
    return {g.x + well_radius + 1, g.y + g.h / 2};
}

void CurrencyItem::draw(engine::Renderer& r) const {
    const engine::Rect g = global_rect();
    const double radius = g.h / 2;
    const engine::Rect pill{g.x + 12, g.y + 6, g.w - 12, g.h - 12};
    r.fill_rect({pill.x, pill.y + 3, pill.w, pill.h}, engine::Color(0, 0, 0, 90), pill.h / 2);
    r.fill_rect(pill, is_held() ? engine::Color(28, 44, 92, 240) : engine::Color(8, 14, 36, 220), pill.h / 2);
    r.stroke_rect(pill, engine::Color(120, 170, 240, 130), 2, pill.h / 2);
    const engine::Vec2 c = icon_center();
    r.fill_circle(c, well_radius, engine::Color(6, 10, 28, 235));
    r.fill_circle(c, well_radius - 3, engine::Color(30, 48, 96, 255));
    // At the normal height of 56 the picture is 48 square, the same as the diameter of the inner
    // circle.
    if (icon) r.image(*icon, {c.x - radius + 4, c.y - radius + 4, 2 * radius - 8, 2 * radius - 8});
}

}  // namespace game
