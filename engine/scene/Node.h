#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/gfx/Geometry.h"
#include "engine/platform/Input.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Task.h"

namespace engine {

class Renderer;
class SceneTree;
class Tween;

// A named element of the scene tree. The parent owns its children; child order is draw
// order (the last child is drawn on top). Freeing a node ends its signal connections, its
// tweens and its tasks. Positions are relative to the parent, in design units.
class Node {
public:
    explicit Node(std::string name = {});
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    virtual const char* type_name() const { return "Node"; }

    const std::string& name() const { return m_name; }
    void set_name(std::string name) { m_name = std::move(name); }

    // --- tree -----------------------------------------------------------------------
    Node* parent() const { return m_parent; }
    SceneTree* tree() const { return m_tree; }
    Node* add_child(std::unique_ptr<Node> child);
    template <class T, class... A>
    T* add(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = owned.get();
        add_child(std::move(owned));
        return raw;
    }
    // Detaches `child`; the caller decides its fate. Prefer queue_free() inside a frame.
    std::unique_ptr<Node> remove_child(Node* child);
    // Moves `child` to `index` among its siblings (negative counts from the end: -1 last).
    void move_child(Node* child, int index);
    int index_in_parent() const;
    int child_count() const { return static_cast<int>(m_children.size()); }
    Node* child(int i) const;
    const std::vector<std::unique_ptr<Node>>& children() const { return m_children; }
    Node* find_child(std::string_view name) const;
    // First node of that name below this one, depth first in child order.
    Node* find_descendant(std::string_view name) const;
    // Names joined by '/': the first matches this node or any node below it, depth first;
    // each further name matches the first descendant of that name below the previous match.
    Node* find_path(std::string_view path);
    template <class T>
    T* find_as(std::string_view path) { return dynamic_cast<T*>(find_path(path)); }
    bool is_ancestor_of(const Node* other) const;
    std::string path_from_root() const;

    void add_to_group(const std::string& group);
    void remove_from_group(const std::string& group);
    bool is_in_group(const std::string& group) const;

    // Removed and destroyed at the end of the frame; a freed node acts no more.
    void queue_free();
    bool is_queued_for_deletion() const { return m_queued_free; }
    // Expires when the node is destroyed: hand it to Signal::connect.
    Life life() const { return m_life; }

    // --- transform ------------------------------------------------------------------
    Vec2 position{};
    Vec2 scale{1, 1};
    double rotation = 0;  // degrees, applies to the node's own picture
    double opacity = 1;
    bool visible = true;
    // Above 0: the subtree is drawn after everything of a lower layer, and gets the pointer
    // first, wherever it stands in the tree (popups, toasts).
    int canvas_layer = 0;
    // The subtree's time runs this many times as fast as the tree's: its frames, physics
    // steps, timers, tweens and waits all see their time scaled (a fight at double speed).
    double time_scale = 1;

    Vec2 global_position() const;
    void set_global_position(Vec2 p);
    Vec2 global_scale() const;
    double global_opacity() const;
    bool is_visible_in_tree() const;
    // Point from global design space into this node's space.
    Vec2 to_local(Vec2 global) const;
    // Point of this node's space in global design space: where a child at `local` stands.
    Vec2 to_global(Vec2 local) const;

    // --- frames ---------------------------------------------------------------------
    // process(dt) and physics_process(dt) are the per-frame hooks a subclass overrides (see
    // the private section: the base versions cannot be called from an override).
    virtual void draw(Renderer& r) const {}
    // Children drawn clipped to this rectangle (global design units) when set.
    virtual bool clip_rect(Rect& out) const { return false; }
    virtual void on_enter_tree() {}
    virtual void on_exit_tree() {}
    // After a child was added, removed or moved (containers lay out again).
    virtual void on_children_changed() {}

    // --- input (used by controls) ---------------------------------------------------
    // Whether a pointer event at `global` is for this node.
    virtual bool hit_test(Vec2 global) const { return false; }
    // Returns true when it took the event.
    virtual bool on_pointer(const PointerEvent& e) { return false; }
    virtual void on_pointer_enter() {}
    virtual void on_pointer_exit() {}
    // The press this node captured was taken over (a list began to scroll): forget it, act not.
    virtual void on_pointer_cancel() {}
    // A wheel or touchpad scroll at `global`; true when this node scrolled (lists).
    virtual bool on_scroll(Vec2 global, double amount) { return false; }

    // Set on a panel or dialog (or on its close control): what a back request (Escape,
    // Android's back button) does while this is the topmost one shown, the same as its
    // close control. See SceneTree::back.
    std::function<void()> on_back;

    // --- driver ---------------------------------------------------------------------
    // Fills `out` with what the node shows: name, type, visible, and the node's own fields.
    virtual void describe(nlohmann::json& out) const;
    // Text shown by the node, if any (for the driver's tree listing).
    virtual bool shown_text(std::string& out) const { return false; }

    // --- time -----------------------------------------------------------------------
    // Starts `task` now; it runs until its first wait.
    void start(Task task);
    struct WaitAwaiter {
        Node* node;
        double seconds;
        bool await_ready() const noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) { node->schedule(seconds, resume_if_alive(h.promise().life, h)); }
        void await_resume() const noexcept {}
    };
    // `co_await node.wait(s)`: s seconds of frame time (at least the next frame).
    WaitAwaiter wait(double seconds) { return {this, seconds}; }
    // Calls `fn` after `seconds` of frame time unless this node is freed first.
    void schedule(double seconds, std::function<void()> fn);
    // A tween owned by this node, processed with it, freed with it.
    Tween* create_tween();
    void kill_tweens();
    int running_task_count() const;
    // Destroys every task of this node unresumed. Never call it from inside one of them.
    void stop_tasks() { m_tasks.clear(); }

    // Called by the tree each frame before process().
    void internal_process(double dt);

protected:
    // A node whose process() has nothing to do until something changes says so: the walk
    // passes it by (its tweens, tasks and scheduled calls still run) until it wakes.
    void rest(bool resting);

private:
    friend class SceneTree;
    // The per-frame hooks, called by the tree. The base versions only note that the node has
    // nothing of its own to do each frame, so the walks can pass it (and a subtree of such
    // nodes) by. They are private so that an override cannot call them: one that did would
    // tell the walk it was idle and never be called again.
    virtual void process(double dt) { m_plain[process_walk] = true; }
    virtual void physics_process(double dt) { m_plain[physics_walk] = true; }

    void set_tree(SceneTree* tree);
    enum Walk { process_walk = 0, physics_walk = 1 };
    bool busy_self(int walk) const;
    // Re-counts this node's own per-frame work after it may have changed.
    void refresh_busy();
    void add_busy_below(int walk, int delta);
    // Numbers the children from `first` on after the list changed there.
    void renumber_children(std::size_t first);

    std::string m_name;
    Node* m_parent = nullptr;
    SceneTree* m_tree = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    // Each child's busy counts, in child order: the walks read these side by side instead of
    // touching every quiet child.
    std::vector<std::array<int, 2>> m_child_busy;
    std::size_t m_index = 0;  // place among the parent's children
    std::uint64_t m_last_pass = 0;  // the tree walk that last visited it
    std::vector<std::string> m_groups;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
    bool m_queued_free = false;
    bool m_resting = false;
    // Per walk: its own frame hook is the base one (learnt at its first call), whether it
    // counts itself as busy, and how many busy nodes its subtree holds, itself included.
    bool m_plain[2] = {false, false};
    bool m_counted_busy[2] = {true, true};
    int m_busy_below[2] = {1, 1};

    struct TaskSlot {
        std::shared_ptr<int> life;
        Task task;
    };
    std::vector<std::unique_ptr<TaskSlot>> m_tasks;
    std::vector<std::unique_ptr<Tween>> m_tweens;
    struct Scheduled {
        double left;
        std::function<void()> fn;
    };
    std::vector<Scheduled> m_scheduled;
};

}  // namespace engine
