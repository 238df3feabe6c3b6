#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

namespace engine {

class Clock;
class Renderer;

// Runs the frames of one scene: per-frame updates, a fixed 60 Hz physics step, pointer
// routing to the topmost visible control, and the deferred freeing of nodes.
class SceneTree {
public:
    static constexpr double physics_step = 1.0 / 60.0;

    explicit SceneTree(Clock* clock = nullptr);
    ~SceneTree();

    Node& root() { return *m_root; }
    Clock* clock() const { return m_clock; }

    // One frame of `dt` seconds: input already pushed is routed, then process, then as many
    // physics steps as fit, then deferred frees. A fake clock advances with it.
    void frame(double dt);
    double frame_time() const { return m_time; }
    long long frame_count() const { return m_frames; }

    // Routed at once: press-anywhere listeners hear primary presses before the controls.
    void push_pointer(const PointerEvent& e);
    // Topmost visible node under the point whose hit_test accepts it, or null.
    Node* node_at(Vec2 global);
    // A back request: runs the `on_back` of the topmost shown node that has one (later in
    // drawing order, higher canvas layers first) and answers true; false when none is shown,
    // so the request goes on to the app (the main scene's save).
    bool back();

    void draw(Renderer& r);

    // Primary presses anywhere (the `left` action), before any control acts.
    Signal<Vec2> pointer_pressed;
    // Primary releases anywhere.
    Signal<Vec2> pointer_released;
    Vec2 pointer_position() const { return m_pointer; }
    // Whether a primary press is down (between a primary Down and its Up).
    bool is_pointer_down() const { return m_pointer_down; }
    // The node that took the current press, if any.
    Node* pointer_capture() const { return m_captured; }
    // Takes the current press away from the node that captured it (it hears
    // on_pointer_cancel and not the release), so a list that starts to scroll is not
    // also a button press.
    void cancel_pointer_capture();

    std::vector<Node*> nodes_in_group(const std::string& group);
    void queue_free(Node* node);
    void flush_frees();

    // Called by nodes as they enter and leave.
    void node_exiting(Node* node);

private:
    void process_node(Node* node, double dt);
    void physics_node(Node* node, double dt);
    template <class Visit>
    void walk_children(Node* node, int walk, Visit visit);
    // Whether `node` left the tree (or was freed) since m_left held `mark` entries.
    bool left_since(const Node* node, std::size_t mark) const;
    void draw_node(Node* node, Renderer& r, bool skip_layers);
    Node* hit_node(Node* node, Vec2 global, bool skip_layers);
    // Layered subtrees, lowest layer first, in tree order within a layer.
    std::vector<Node*> layered_nodes();
    void set_hover(Node* node);
    bool scroll_at(Vec2 global, double amount);
    void flush_stale();

    Clock* m_clock;
    std::unique_ptr<Node> m_root;
    double m_time = 0;
    double m_physics_accumulator = 0;
    long long m_frames = 0;
    std::vector<Node*> m_free_queue;
    // Nodes that left during this frame's walks, so a walk learns that a call freed what it
    // holds without keeping a lifetime token per node.
    std::vector<const Node*> m_left;
    bool m_walking = false;
    // Numbers each walk of the tree (the process walk, each physics step): a node notes the
    // walk that visited it, so one rearranging its siblings never makes another run twice.
    std::uint64_t m_pass = 0;
    Node* m_captured = nullptr;
    Node* m_hovered = nullptr;
    Vec2 m_pointer{};
    bool m_pointer_down = false;
};

}  // namespace engine
