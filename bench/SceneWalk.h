#pragma once
#include <functional>

#include "engine/scene/Node.h"

namespace bench {

// One frame of the game's 60 Hz loop.
inline constexpr double frame_dt = 1.0 / 60.0;

// Calls `fn` on `n` and every node below it, depth first.
inline void visit(engine::Node* n, const std::function<void(engine::Node*)>& fn) {
    fn(n);
    for (auto& c : n->children()) visit(c.get(), fn);
}

inline int count_nodes(engine::Node& root) {
    int n = 0;
    visit(&root, [&](engine::Node*) { ++n; });
    return n;
}

}  // namespace bench
