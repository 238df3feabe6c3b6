/*
 * Draws a sign's picture and links its battle buttons in child order. The buttons are gathered
 * from the children at each call, so no second list has to be kept in step.
 */
#include "battle/SignPage.h"

#include "art/StarMapArt.h"

namespace game {

SignPage::SignPage(const std::string& sign_name, engine::ImagePtr picture)
    : engine::Control(sign_name, {sign_page_width, sign_page_height}), m_picture(std::move(picture)) {}

std::vector<engine::Button*> SignPage::buttons() const {
    std::vector<engine::Button*> out;
    for (const auto& c : children())
        if (auto* b = dynamic_cast<engine::Button*>(c.get())) out.push_back(b);
    return out;
}

void SignPage::draw(engine::Renderer& r) const {
    const engine::Rect g = global_rect();
    if (m_picture) r.image(*m_picture, g);
    // The constellation's path through its battles: bright where it leads on, dim where won.
    const auto bs = buttons();
    // Starts at 1 because each link joins a button to the one before it; the later button's
    // disabled state picks the colour.
    for (std::size_t i = 1; i < bs.size(); ++i) {
        const engine::Rect a = bs[i - 1]->global_rect(), b = bs[i]->global_rect();
        const bool open = !bs[i]->is_disabled();
        r.line(a.center(), b.center(),
               open ? engine::Color(143, 200, 255, 170) : engine::Color(120, 130, 160, 90), open ? 3 : 2);
    }
}

}  // namespace game
