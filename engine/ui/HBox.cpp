#include "engine/ui/HBox.h"

#include <algorithm>

namespace engine {

void HBox::arrange(const std::vector<Control*>& items) {
    double tallest = 0;
    for (Control* c : items) tallest = std::max(tallest, c->size.y);
    // A cross size left at zero, or last set here, follows the children; one set by hand stays.
    if (fit_content && (size.y <= 0 || size.y == m_auto_height)) {
        size.y = tallest + 2 * padding;
        m_auto_height = size.y;
    }
    const double inner = size.y - 2 * padding;
    double x = padding;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Control* c = items[i];
        double y = padding;
        if (align == Align::Center) y += (inner - c->size.y) / 2;
        if (align == Align::End) y += inner - c->size.y;
        c->position = {x, y};
        x += c->size.x;
        if (i + 1 < items.size()) x += spacing;
    }
    if (fit_content) size.x = x + padding;
}

}  // namespace engine
