#include "engine/ui/PointerHold.h"

#include "engine/scene/SceneTree.h"
#include "engine/ui/ScrollList.h"

namespace engine {

bool pointer_holds(const Control& c) {
    const SceneTree* t = c.tree();
    if (!t || !c.is_visible_in_tree() || !t->is_pointer_down()) return false;
    const Vec2 p = t->pointer_position();
    if (!c.global_rect().contains(p)) return false;
    // The part of an item scrolled out of its list is not under the finger.
    for (const Node* n = c.parent(); n; n = n->parent())
        if (auto* list = dynamic_cast<const ScrollList*>(n)) return list->global_rect().contains(p);
    return true;
}

}  // namespace engine
