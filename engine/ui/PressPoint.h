#pragma once
#include "engine/gfx/Geometry.h"

namespace engine {

class Node;
class SceneTree;

// Where a player would press to reach `node`: its centre when a press there lands on the
// node or one of its children, else the point of its area nearest the centre where one
// does (a backdrop whose middle a panel covers). The centre when nothing reaches it.
Vec2 press_point(SceneTree& tree, Node& node);

}  // namespace engine
