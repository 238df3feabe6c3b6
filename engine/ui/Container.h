#pragma once
#include <vector>

#include "engine/ui/Control.h"

namespace engine {

// Lays out its visible Control children (other nodes are left where they are) when
// children are added, removed or moved, when a child's size or visibility changes (checked
// each frame), and when layout() is called. With `fit_content` the container's size
// follows what it holds, so a ScrollList knows its content height.
// A subclass that overrides process() must call Container::process().
class Container : public Control {
public:
    enum class Align { Begin, Center, End };

    explicit Container(std::string name = {}, Vec2 size = {}) : Control(std::move(name), size) {}

    double spacing = 12;
    double padding = 0;
    bool fit_content = true;

    void layout();
    // The Controls that take part in the layout, in child order.
    std::vector<Control*> laid_out_children() const;

    void process(double dt) override;
    void on_children_changed() override {
        note_controls();
        layout();
    }
    void on_enter_tree() override { layout(); }

protected:
    virtual void arrange(const std::vector<Control*>& items) = 0;

private:
    struct Seen {
        const Node* node;
        Vec2 size;
    };
    // Keeps m_controls in step with the children, so the frame check casts nothing.
    void note_controls();
    std::vector<Seen> snapshot() const;
    bool same(const std::vector<Seen>& now) const;

    std::vector<Control*> m_controls;  // every Control child, in child order
    std::vector<Seen> m_seen;
    Vec2 m_seen_size{};
    bool m_in_layout = false;
};

}  // namespace engine
