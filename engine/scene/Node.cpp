/*
 * Keeps a tree of owned nodes and the counts that let the frame walks pass by its quiet parts.
 * Adding, removing or moving a child keeps the child list, the stored indices and the rows of busy
 * counts in step, and a change in a count travels up to the root. Timers, tweens and tasks raise a
 * node's count when created; internal_process drops the ended ones and counts again. Its callbacks
 * may free the node, so it checks a life token before going on.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/SceneTree.h"
#include "engine/scene/Tween.h"

namespace engine {

Node::Node(std::string name) : m_name(std::move(name)) {}

Node::~Node() {
    // Expire the token first: listeners owned by this node must not run while it (and its
    // derived parts, already gone) is being torn down.
    m_life.reset();
    // Tasks first: their frames may hold connections and references into children.
    m_tasks.clear();
    m_tweens.clear();
    m_scheduled.clear();
    // Makes the tree forget its pointers to this node (capture, hover, free queue); a child still
    // in the tree does the same as it is destroyed below.
    if (m_tree) m_tree->node_exiting(this);
    m_children.clear();
}

Node* Node::add_child(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    Node* raw = child.get();
    if (raw->m_parent) {
        auto owned = raw->m_parent->remove_child(raw);
        // Two unique_ptrs own the node here; `child` lets go first, or the assignment would delete
        // it.
        child.release();
        child = std::move(owned);
    }
    raw->m_parent = this;
    raw->m_index = m_children.size();
    m_children.push_back(std::move(child));
    // add_busy_below starts at this node and fills only the rows above it, so the new child's row
    // is entered by hand.
    m_child_busy.push_back({raw->m_busy_below[process_walk], raw->m_busy_below[physics_walk]});
    for (int w : {process_walk, physics_walk}) add_busy_below(w, raw->m_busy_below[w]);
    if (m_tree) raw->set_tree(m_tree);
    on_children_changed();
    return raw;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
    if (it == m_children.end()) return nullptr;
    const auto at = static_cast<std::size_t>(it - m_children.begin());
    std::unique_ptr<Node> owned = std::move(*it);
    m_children.erase(it);
    m_child_busy.erase(m_child_busy.begin() + static_cast<std::ptrdiff_t>(at));
    renumber_children(at);
    for (int w : {process_walk, physics_walk}) add_busy_below(w, -owned->m_busy_below[w]);
    // Cleared before set_tree, so the detached node's on_exit_tree runs with no parent but with
    // tree() still set.
    owned->m_parent = nullptr;
    if (m_tree) owned->set_tree(nullptr);
    on_children_changed();
    return owned;
}

void Node::move_child(Node* child, int index) {
    auto it = std::find_if(m_children.begin(), m_children.end(),
                           [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
    if (it == m_children.end()) return;
    const auto from = static_cast<std::size_t>(it - m_children.begin());
    std::unique_ptr<Node> owned = std::move(*it);
    const auto busy = m_child_busy[from];
    m_children.erase(it);
    m_child_busy.erase(m_child_busy.begin() + static_cast<std::ptrdiff_t>(from));
    int n = static_cast<int>(m_children.size());
    // n counts the other children. With four in all, -1 gives 3, the last place, and -2 gives 2.
    if (index < 0) index = n + 1 + index;
    index = std::clamp(index, 0, n);
    m_children.insert(m_children.begin() + index, std::move(owned));
    m_child_busy.insert(m_child_busy.begin() + index, busy);
    renumber_children(std::min(from, static_cast<std::size_t>(index)));
    on_children_changed();
}

int Node::index_in_parent() const { return m_parent ? static_cast<int>(m_index) : -1; }

void Node::renumber_children(std::size_t first) {
    for (std::size_t i = first; i < m_children.size(); ++i) m_children[i]->m_index = i;
}

Node* Node::child(int i) const {
    if (i < 0 || i >= child_count()) return nullptr;
    return m_children[static_cast<std::size_t>(i)].get();
}

Node* Node::find_child(std::string_view name) const {
    for (auto& c : m_children)
        if (c->m_name == name && !c->m_queued_free) return c.get();
    return nullptr;
}

// A match deep inside the first child wins over a direct second child; a subtree queued for
// deletion is passed by whole.
Node* Node::find_descendant(std::string_view name) const {
    for (auto& c : m_children) {
        if (c->m_queued_free) continue;
        if (c->m_name == name) return c.get();
        if (Node* d = c->find_descendant(name)) return d;
    }
    return nullptr;
}

// Each step keeps its first match and does not backtrack: "a/b" fails when the first a has no b
// below it, even if a later a has one. Empty parts are skipped; a path with no names gives null.
Node* Node::find_path(std::string_view path) {
    Node* cur = nullptr;
    bool first = true;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        if (first) {
            cur = m_name == part ? this : find_descendant(part);
            first = false;
        } else {
            cur = cur->find_descendant(part);
        }
        if (!cur) return nullptr;
    }
    return cur;
}

bool Node::is_ancestor_of(const Node* other) const {
    for (const Node* p = other ? other->m_parent : nullptr; p; p = p->m_parent)
        if (p == this) return true;
    return false;
}

std::string Node::path_from_root() const {
    if (!m_parent) return m_name;
    std::string up = m_parent->path_from_root();
    return up.empty() ? m_name : up + "/" + m_name;
}

void Node::add_to_group(const std::string& group) {
    if (!is_in_group(group)) m_groups.push_back(group);
}
void Node::remove_from_group(const std::string& group) { std::erase(m_groups, group); }
bool Node::is_in_group(const std::string& group) const {
    return std::find(m_groups.begin(), m_groups.end(), group) != m_groups.end();
}

void Node::queue_free() {
    if (m_queued_free) return;
    m_queued_free = true;
    // Outside a tree only the flag is set; set_tree queues the node once it enters one.
    if (m_tree) {
        m_tree->queue_free(this);
    }
}

// A parent at x 100 with scale 2 puts a child at x 10 at 120. Rotation plays no part.
Vec2 Node::global_position() const {
    if (!m_parent) return position;
    Vec2 ps = m_parent->global_scale();
    Vec2 pp = m_parent->global_position();
    return {pp.x + position.x * ps.x, pp.y + position.y * ps.y};
}

void Node::set_global_position(Vec2 p) {
    if (!m_parent) { position = p; return; }
    position = m_parent->to_local(p);
}

Vec2 Node::global_scale() const {
    if (!m_parent) return scale;
    Vec2 ps = m_parent->global_scale();
    return {ps.x * scale.x, ps.y * scale.y};
}

double Node::global_opacity() const { return m_parent ? m_parent->global_opacity() * opacity : opacity; }

bool Node::is_visible_in_tree() const {
    for (const Node* n = this; n; n = n->m_parent)
        if (!n->visible || n->m_queued_free) return false;
    return true;
}

// The inverse of to_global; an axis scaled to 0 has no inverse and gives 0.
Vec2 Node::to_local(Vec2 global) const {
    Vec2 gp = global_position();
    Vec2 gs = global_scale();
    return {gs.x != 0 ? (global.x - gp.x) / gs.x : 0, gs.y != 0 ? (global.y - gp.y) / gs.y : 0};
}

Vec2 Node::to_global(Vec2 local) const {
    Vec2 gp = global_position();
    Vec2 gs = global_scale();
    return {gp.x + local.x * gs.x, gp.y + local.y * gs.y};
}

void Node::describe(nlohmann::json& out) const {
    out["name"] = m_name;
    out["type"] = type_name();
    out["visible"] = is_visible_in_tree();
    Vec2 g = global_position();
    out["position"] = {g.x, g.y};
}

void Node::start(Task task) {
    if (!task.valid()) return;
    auto slot = std::make_unique<TaskSlot>();
    slot->life = std::make_shared<int>(0);
    // The token belongs to the slot, so dropping the slot expires it and a pending wait can tell
    // that the task is gone.
    task.handle().promise().life = slot->life;
    auto h = task.handle();
    slot->task = std::move(task);
    m_tasks.push_back(std::move(slot));
    refresh_busy();
    // The body runs up to its first wait in here and may free this node, so the task is stored and
    // counted before, and nothing is touched after.
    h.resume();
}

// Finished tasks stay in m_tasks until the next internal_process, so they are left out here.
int Node::running_task_count() const {
    int n = 0;
    for (auto& t : m_tasks)
        if (!t->task.done()) ++n;
    return n;
}

void Node::schedule(double seconds, std::function<void()> fn) {
    m_scheduled.push_back({seconds, std::move(fn)});
    refresh_busy();
}

// The node keeps ownership: the pointer is good until internal_process finds the tween no longer
// running and erases it, or the node goes.
Tween* Node::create_tween() {
    m_tweens.push_back(std::make_unique<Tween>());
    refresh_busy();
    return m_tweens.back().get();
}

// A new node counts as busy until a base hook sets m_plain. Resting silences process() alone:
// timed work still counts, and the physics walk ignores it.
bool Node::busy_self(int walk) const {
    const bool timed = walk == process_walk && (!m_scheduled.empty() || !m_tweens.empty() || !m_tasks.empty());
    if (walk == process_walk && m_resting) return timed;
    return !m_plain[walk] || timed;
}

void Node::rest(bool resting) {
    if (m_resting == resting) return;
    m_resting = resting;
    refresh_busy();
}

// m_counted_busy is what the ancestors were last told; passing on only a change keeps repeated
// calls from counting twice.
void Node::refresh_busy() {
    for (int w : {process_walk, physics_walk}) {
        const bool busy = busy_self(w);
        if (busy == m_counted_busy[w]) continue;
        m_counted_busy[w] = busy;
        add_busy_below(w, busy ? 1 : -1);
    }
}

// Keeps each parent's row equal to the child's own total, which needs m_index to be current: a
// stale one would credit a sibling.
void Node::add_busy_below(int walk, int delta) {
    if (delta == 0) return;
    for (Node* n = this; n; n = n->m_parent) {
        n->m_busy_below[walk] += delta;
        if (n->m_parent) n->m_parent->m_child_busy[n->m_index][static_cast<std::size_t>(walk)] += delta;
    }
}

// Leaves the entries in m_tweens: internal_process does the erasing, as its loop may be running
// when a listener calls this.
void Node::kill_tweens() {
    for (auto& t : m_tweens) t->kill();
}

void Node::internal_process(double dt) {
    if (!m_scheduled.empty()) {
        // Due calls are moved out before the first one runs, as a callback may call schedule() and
        // grow m_scheduled.
        std::vector<std::function<void()>> due;
        for (auto& s : m_scheduled) s.left -= dt;
        for (auto it = m_scheduled.begin(); it != m_scheduled.end();) {
            // Rounding left over from summing frames, such as sixty of 1/60 s against 1 s, counts
            // as elapsed.
            if (it->left <= 1e-9) {
                due.push_back(std::move(it->fn));
                it = m_scheduled.erase(it);
            } else {
                ++it;
            }
        }
        Life alive = life();
        for (auto& fn : due) {
            if (alive.expired() || m_queued_free) break;
            fn();
        }
        // A callback may have destroyed this node outright: touch nothing of it then.
        if (alive.expired()) return;
    }
    if (!m_tweens.empty()) {
        Life alive = life();
        // A finished listener may create tweens on this node: advance by index.
        for (std::size_t i = 0; i < m_tweens.size(); ++i) {
            Tween* t = m_tweens[i].get();
            t->advance(dt);
            if (alive.expired()) return;
        }
        std::erase_if(m_tweens, [](const std::unique_ptr<Tween>& t) { return !t->is_running(); });
    }
    if (!m_tasks.empty())
        std::erase_if(m_tasks, [](const std::unique_ptr<TaskSlot>& t) { return t->task.done(); });
    refresh_busy();
}

// Leaving runs from the top down, each node's hook while its tree() is still the old one; entering
// runs children first, so a parent's on_enter_tree comes after those of its subtree.
void Node::set_tree(SceneTree* tree) {
    if (m_tree == tree) return;
    if (m_tree && !tree) {
        on_exit_tree();
        m_tree->node_exiting(this);
    }
    SceneTree* was = m_tree;
    m_tree = tree;
    for (auto& c : m_children) c->set_tree(tree);
    if (tree && !was) {
        if (m_queued_free) tree->queue_free(this);
        on_enter_tree();
    }
}

}  // namespace engine
