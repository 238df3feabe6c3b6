#include "engine/ui/VBox.h"

#include <algorithm>

namespace engine {

void VBox::arrange(const std::vector<Control*>& items) {
    double widest = 0;
    for (Control* c : items) widest = std::max(widest, c->size.x);
    // A cross size left at zero, or last set here, follows the children; one set by hand stays.
    if (fit_content && (size.x <= 0 || size.x == m_auto_width)) {
        size.x = widest + 2 * padding;
        m_auto_width = size.x;
    }
    const double inner = size.x - 2 * padding;
    double y = padding;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Control* c = items[i];
        double x = padding;
        if (align == Align::Center) x += (inner - c->size.x) / 2;
        if (align == Align::End) x += inner - c->size.x;
        c->position = {x, y};
        y += c->size.y;
        if (i + 1 < items.size()) y += spacing;
    }
    if (fit_content) size.y = y + padding;
}

}  // namespace engine
