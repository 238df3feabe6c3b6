#include "engine/ui/PressPoint.h"

#include <cmath>

#include "engine/scene/SceneTree.h"
#include "engine/ui/Control.h"

namespace engine {

namespace {
// Grid cells across the control's area, tried from the centre outward.
constexpr int cells = 24;
}  // namespace

Vec2 press_point(SceneTree& tree, Node& node) {
    auto* control = dynamic_cast<Control*>(&node);
    if (!control) return node.global_position();
    const Rect r = control->global_rect();
    const Vec2 centre = r.center();
    auto reaches = [&](Vec2 p) {
        Node* hit = tree.node_at(p);
        return hit && (hit == &node || node.is_ancestor_of(hit));
    };
    if (reaches(centre)) return centre;
    bool found = false;
    Vec2 best = centre;
    double best_distance = 0;
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            const Vec2 p{r.x + (i + 0.5) * r.w / cells, r.y + (j + 0.5) * r.h / cells};
            const double d = std::hypot(p.x - centre.x, p.y - centre.y);
            if ((found && d >= best_distance) || !reaches(p)) continue;
            found = true;
            best = p;
            best_distance = d;
        }
    }
    return best;
}

}  // namespace engine
