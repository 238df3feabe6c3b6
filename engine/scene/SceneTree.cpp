#include "engine/scene/SceneTree.h"

#include <algorithm>

#include "engine/gfx/Renderer.h"
#include "engine/platform/Clock.h"
#include "engine/scene/NodeRef.h"

namespace engine {

SceneTree::SceneTree(Clock* clock) : m_clock(clock), m_root(std::make_unique<Node>("root")) {
    m_root->set_tree(this);
}

SceneTree::~SceneTree() {
    m_free_queue.clear();
    m_root.reset();
}

void SceneTree::frame(double dt) {
    ++m_frames;
    m_time += dt;
    if (m_clock) m_clock->advance(dt);
    m_walking = true;
    ++m_pass;
    process_node(m_root.get(), dt);
    m_physics_accumulator += dt;
    // Tolerance so that 60 frames of 1/60 s make exactly 60 steps.
    while (m_physics_accumulator + 1e-9 >= physics_step) {
        m_physics_accumulator -= physics_step;
        ++m_pass;
        physics_node(m_root.get(), physics_step);
    }
    m_walking = false;
    m_left.clear();
    flush_frees();
}

void SceneTree::process_node(Node* node, double dt) {
    node->m_last_pass = m_pass;
    if (node->is_queued_for_deletion()) return;
    dt *= node->time_scale;
    if (node->m_counted_busy[Node::process_walk]) {
        // Only timed work ending, or a first call of the base process(), can make it quiet.
        const bool timed = !node->m_scheduled.empty() || !node->m_tweens.empty() || !node->m_tasks.empty();
        const std::size_t mark = m_left.size();
        if (timed) {
            node->internal_process(dt);
            if (left_since(node, mark) || node->is_queued_for_deletion()) return;
        }
        node->process(dt);
        if (left_since(node, mark)) return;
        if (timed || node->m_plain[Node::process_walk]) node->refresh_busy();
    }
    walk_children(node, Node::process_walk, [this, dt](Node* c) { process_node(c, dt); });
}

void SceneTree::physics_node(Node* node, double dt) {
    node->m_last_pass = m_pass;
    if (node->is_queued_for_deletion()) return;
    dt *= node->time_scale;
    if (node->m_counted_busy[Node::physics_walk]) {
        const std::size_t mark = m_left.size();
        node->physics_process(dt);
        if (left_since(node, mark)) return;
        node->refresh_busy();
    }
    walk_children(node, Node::physics_walk, [this, dt](Node* c) { physics_node(c, dt); });
}

template <class Visit>
void SceneTree::walk_children(Node* node, int walk, Visit visit) {
    // Children may be added, removed or reordered while we walk: walk by index, and when the
    // list changed under the child just visited, look again from the start, passing by those
    // this walk already visited, so nothing is skipped and nothing runs twice.
    // Subtrees with nothing to do this walk are passed by.
    auto& kids = node->m_children;
    auto& busy = node->m_child_busy;
    const auto w = static_cast<std::size_t>(walk);
    std::size_t i = 0;
    while (i < busy.size() && busy[i][w] == 0) ++i;
    if (i == busy.size()) return;
    std::size_t checked = m_left.size();
    for (; i < kids.size();) {
        if (busy[i][w] == 0) {
            ++i;
            continue;
        }
        Node* c = kids[i].get();
        if (c->m_last_pass == m_pass) {
            ++i;
            continue;
        }
        visit(c);
        if (left_since(node, checked)) return;
        checked = m_left.size();
        // c may be freed: compare, never touch.
        if (i < kids.size() && kids[i].get() == c) ++i;
        else i = 0;
    }
}

bool SceneTree::left_since(const Node* node, std::size_t mark) const {
    return mark < m_left.size() && std::find(m_left.begin() + static_cast<std::ptrdiff_t>(mark), m_left.end(), node) != m_left.end();
}

void SceneTree::queue_free(Node* node) {
    if (std::find(m_free_queue.begin(), m_free_queue.end(), node) == m_free_queue.end())
        m_free_queue.push_back(node);
}

void SceneTree::flush_frees() {
    while (!m_free_queue.empty()) {
        Node* n = m_free_queue.front();
        m_free_queue.erase(m_free_queue.begin());
        // A node whose ancestor is also queued goes with the ancestor.
        if (Node* p = n->parent()) {
            std::unique_ptr<Node> owned = p->remove_child(n);
            owned.reset();
        }
    }
}

void SceneTree::node_exiting(Node* node) {
    if (m_walking) m_left.push_back(node);
    std::erase(m_free_queue, node);
    if (m_captured == node) m_captured = nullptr;
    if (m_hovered == node) m_hovered = nullptr;
}

Node* SceneTree::hit_node(Node* node, Vec2 global, bool skip_layers) {
    if (!node->visible || node->is_queued_for_deletion()) return nullptr;
    if (skip_layers && node->canvas_layer > 0) return nullptr;
    Rect clip;
    if (node->clip_rect(clip) && !clip.contains(global)) {
        return node->hit_test(global) ? node : nullptr;
    }
    for (auto it = node->m_children.rbegin(); it != node->m_children.rend(); ++it)
        if (Node* hit = hit_node(it->get(), global, true)) return hit;
    return node->hit_test(global) ? node : nullptr;
}

std::vector<Node*> SceneTree::layered_nodes() {
    std::vector<Node*> out;
    std::vector<Node*> stack{m_root.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // Keep walking below a layered node: a layer nested in a layer is drawn on its own.
        if (n != m_root.get() && n->canvas_layer > 0) out.push_back(n);
        for (auto it = n->m_children.rbegin(); it != n->m_children.rend(); ++it) stack.push_back(it->get());
    }
    std::stable_sort(out.begin(), out.end(), [](Node* a, Node* b) { return a->canvas_layer < b->canvas_layer; });
    return out;
}

Node* SceneTree::node_at(Vec2 global) {
    auto layers = layered_nodes();
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        if (!(*it)->is_visible_in_tree()) continue;
        if (Node* hit = hit_node(*it, global, false)) return hit;
    }
    return hit_node(m_root.get(), global, true);
}

void SceneTree::set_hover(Node* node) {
    if (node == m_hovered) return;
    Node* old = m_hovered;
    m_hovered = node;
    if (old) old->on_pointer_exit();
    if (node && m_hovered == node) node->on_pointer_enter();
}

void SceneTree::push_pointer(const PointerEvent& e) {
    Vec2 p{e.x, e.y};
    m_pointer = p;
    if (e.primary && e.kind == PointerEvent::Kind::Down) m_pointer_down = true;
    if (e.primary && e.kind == PointerEvent::Kind::Up) m_pointer_down = false;
    // A press belongs to what was under it when it came: a press-anywhere listener that
    // hides a backdrop must not hand the same press to the control beneath.
    const NodeRef pressed(e.kind == PointerEvent::Kind::Down ? node_at(p) : nullptr);
    if (e.kind == PointerEvent::Kind::Down && e.primary) pointer_pressed.emit(p);
    if (e.kind == PointerEvent::Kind::Up && e.primary) pointer_released.emit(p);
    flush_stale();
    switch (e.kind) {
        case PointerEvent::Kind::Down: {
            Node* hit = pressed.get();
            if (hit && hit->is_queued_for_deletion()) hit = nullptr;
            set_hover(hit);
            for (Node* n = hit; n; n = n->parent()) {
                if (n->on_pointer(e)) { m_captured = n; break; }
            }
            break;
        }
        case PointerEvent::Kind::Up: {
            Node* target = m_captured;
            m_captured = nullptr;
            if (target) target->on_pointer(e);
            break;
        }
        case PointerEvent::Kind::Move: {
            set_hover(node_at(p));
            if (m_captured) m_captured->on_pointer(e);
            break;
        }
        case PointerEvent::Kind::Scroll: scroll_at(p, e.scroll); break;
    }
}

namespace {

// The topmost scrolling node at `global` in `node`'s subtree, drawn over `node` itself.
bool scroll_within(Node* node, Vec2 global, double amount) {
    if (!node->visible || node->is_queued_for_deletion()) return false;
    const auto& children = node->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (scroll_within(it->get(), global, amount)) return true;
    return node->on_scroll(global, amount);
}

}  // namespace

bool SceneTree::scroll_at(Vec2 global, double amount) {
    // What the pointer is over decides: a list under a blocking backdrop does not scroll,
    // a list drawn over the control that was hit does, else the lists around the hit one.
    Node* hit = node_at(global);
    if (!hit) return false;
    if (scroll_within(hit, global, amount)) return true;
    for (Node* n = hit->parent(); n; n = n->parent())
        if (n->on_scroll(global, amount)) return true;
    return false;
}

bool SceneTree::back() {
    Node* top = nullptr;
    int top_layer = -1;
    std::vector<std::pair<Node*, int>> stack{{m_root.get(), 0}};
    // Drawing order: later in the tree is drawn over earlier; a higher layer over all below.
    while (!stack.empty()) {
        auto [n, layer] = stack.back();
        stack.pop_back();
        if (!n->visible || n->is_queued_for_deletion()) continue;
        if (n->canvas_layer > 0) layer = n->canvas_layer;
        if (n->on_back && layer >= top_layer) {
            top = n;
            top_layer = layer;
        }
        const auto& children = n->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({it->get(), layer});
    }
    if (!top) return false;
    auto act = top->on_back;  // the handler may free its node
    act();
    return true;
}

void SceneTree::cancel_pointer_capture() {
    Node* was = m_captured;
    m_captured = nullptr;
    if (was) was->on_pointer_cancel();
}

void SceneTree::flush_stale() {
    if (m_captured && (!m_captured->is_visible_in_tree())) m_captured = nullptr;
    if (m_hovered && !m_hovered->is_visible_in_tree()) {
        Node* old = m_hovered;
        m_hovered = nullptr;
        old->on_pointer_exit();
    }
}

void SceneTree::draw(Renderer& r) {
    draw_node(m_root.get(), r, true);
    for (Node* n : layered_nodes())
        if (n->is_visible_in_tree()) draw_node(n, r, false);
    r.set_opacity(1);
}

void SceneTree::draw_node(Node* node, Renderer& r, bool skip_layers) {
    if (!node->visible || node->is_queued_for_deletion()) return;
    if (skip_layers && node != m_root.get() && node->canvas_layer > 0) return;
    const double op = node->global_opacity();
    if (op <= 0.001) return;
    r.set_opacity(op);
    node->draw(r);
    Rect clip;
    const bool clipped = node->clip_rect(clip);
    if (clipped) r.push_clip(clip);
    for (auto& c : node->m_children) draw_node(c.get(), r, true);
    if (clipped) r.pop_clip();
}

std::vector<Node*> SceneTree::nodes_in_group(const std::string& group) {
    std::vector<Node*> out;
    std::vector<Node*> stack{m_root.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (n->is_in_group(group) && !n->is_queued_for_deletion()) out.push_back(n);
        for (auto it = n->m_children.rbegin(); it != n->m_children.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

}  // namespace engine
