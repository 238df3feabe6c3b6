#pragma once
#include "engine/scene/Node.h"

namespace engine {

// A reference to a node that knows when the node is gone: get() is null from then on.
class NodeRef {
public:
    NodeRef() = default;
    explicit NodeRef(Node* node) : m_node(node), m_life(node ? node->life() : Life{}) {}

    Node* get() const { return m_node && !m_life.expired() ? m_node : nullptr; }
    template <class T>
    T* get_as() const { return dynamic_cast<T*>(get()); }
    explicit operator bool() const { return get() != nullptr; }
    // The same node, alive or not (a dead one equals nothing living).
    bool is(const Node* node) const { return node && get() == node; }
    void reset() { *this = NodeRef(); }

private:
    Node* m_node = nullptr;
    Life m_life;
};

}  // namespace engine
