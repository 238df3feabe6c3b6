#include "engine/ui/BoxContainer.h"

#include <algorithm>

namespace engine {

namespace {
double& along(Vec2& v, BoxContainer::Axis axis) { return axis == BoxContainer::Axis::Row ? v.x : v.y; }
double& across(Vec2& v, BoxContainer::Axis axis) { return axis == BoxContainer::Axis::Row ? v.y : v.x; }
}  // namespace

BoxContainer::BoxContainer(std::string name, Vec2 size, Axis axis)
    : Container(std::move(name), size), axis(axis), align(axis == Axis::Row ? Align::Center : Align::Begin) {}

void BoxContainer::arrange(const std::vector<Control*>& items) {
    double largest = 0;
    for (Control* c : items) largest = std::max(largest, across(c->size, axis));
    // A cross size left at zero, or last set here, follows the children; one set by hand stays.
    double& cross = across(size, axis);
    if (fit_content && (cross <= 0 || cross == m_auto_cross)) {
        cross = largest + 2 * padding;
        m_auto_cross = cross;
    }
    const double inner = cross - 2 * padding;
    double at = padding;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Control* c = items[i];
        double offset = padding;
        if (align == Align::Center) offset += (inner - across(c->size, axis)) / 2;
        if (align == Align::End) offset += inner - across(c->size, axis);
        along(c->position, axis) = at;
        across(c->position, axis) = offset;
        at += along(c->size, axis);
        if (i + 1 < items.size()) at += spacing;
    }
    if (fit_content) along(size, axis) = at + padding;
}

}  // namespace engine
