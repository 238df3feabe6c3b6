#include "engine/ui/DragCancel.h"

#include <cmath>

#include "engine/scene/SceneTree.h"

namespace engine {

void cancel_press_after_drag(Node& area, double start_y, double distance) {
    SceneTree* tree = area.tree();
    if (!tree || std::abs(tree->pointer_position().y - start_y) <= distance) return;
    Node* captured = tree->pointer_capture();
    if (captured && area.is_ancestor_of(captured)) tree->cancel_pointer_capture();
}

}  // namespace engine
