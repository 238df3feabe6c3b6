#include "engine/ui/HBox.h"

#include <algorithm>

namespace engine {

void HBox::arrange(const std::vector<Control*>& items) {
    double tallest = 0;
    for (Control* c : items) tallest = std::max(tallest, c->size.y);
    if (fit_content && size.y <= 0) size.y = tallest + 2 * padding;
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
