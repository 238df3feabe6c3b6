#pragma once
#include <memory>

#include "engine/ui/Control.h"

namespace engine {

// A vertical list that shows its content child through its own rectangle, clipped. The
// content is shifted up by `scroll_offset()`, which stays in [0, max_offset()] — the part
// of the content's height that does not fit — also when the content shrinks.
//
// Three ways to scroll:
// - follow_pointer(true): every frame the offset follows the pointer's vertical movement
//   since the frame before, pressed or not. The game's drag-scrolled lists turn it on when
//   the pointer enters an item and off when it leaves.
// - a primary press inside the list that moves more than `drag_threshold` drags the
//   content (while following, the following scrolls it). The list glides on after the
//   release when `inertia`.
// - scroll_by(dy) for the mouse wheel and scripts.
// In either pointer mode, once a press inside the list has moved more than
// `drag_threshold`, the control that took it (a button in an item) is cancelled, so a drag
// is never also a click: this is the game's one drag-versus-press rule.
class ScrollList : public Control {
public:
    // The content starts as a column BoxContainer (add items to content()); set_content swaps it.
    explicit ScrollList(std::string name = {}, Vec2 size = {600, 800});
    const char* type_name() const override { return "ScrollList"; }

    // Null if the content was freed from outside.
    Control* content() const { return m_content_life.expired() ? nullptr : m_content; }
    template <class T>
    T* content_as() const { return dynamic_cast<T*>(content()); }
    // Replaces the content (the old one is freed at the end of the frame).
    Control* set_content(std::unique_ptr<Control> content);

    double scroll_offset() const { return m_offset; }
    void set_scroll_offset(double offset);
    void scroll_by(double dy) { set_scroll_offset(m_offset + dy); }
    double max_offset() const;
    // Scrolls the least needed to show `item` (a node inside the content) whole.
    void scroll_to_show(const Control* item);
    // Removes every item. Each is renamed at once, so a new item of the same name added
    // in the same frame is the one found by name; inside a frame they are freed deferred.
    void clear_items();

    void follow_pointer(bool on);
    bool is_following() const { return m_follow; }
    bool is_dragging() const { return m_dragging; }
    double velocity() const { return m_velocity; }

    double drag_threshold = 12;
    bool inertia = true;
    double friction = 4.0;       // per second: how fast a glide slows down
    bool show_indicator = true;
    Color background = Color(0, 0, 0, 0);

    Signal<double> scrolled;

    // The wheel and the touchpad: scrolls when the list has more than it shows; a list
    // that shows everything lets the scroll go on to the lists around it.
    bool on_scroll(Vec2 global, double amount) override;
    bool clip_rect(Rect& out) const override;
    void process(double dt) override;
    void on_enter_tree() override;
    void on_exit_tree() override;
    void draw(Renderer& r) const override;
    void describe(nlohmann::json& out) const override;

private:
    class Indicator;
    void apply_offset();
    void on_press(Vec2 p);
    void on_release();
    void detect_drag();
    // Pointer y in this list's units.
    double pointer_y() const;

    Control* m_content = nullptr;
    Life m_content_life;
    Node* m_indicator = nullptr;
    double m_offset = 0;
    bool m_follow = false;
    double m_follow_y = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    double m_press_y = 0;
    double m_last_y = 0;
    double m_velocity = 0;  // offset units per second
    ScopedConnection m_press_connection, m_release_connection;
};

}  // namespace engine
