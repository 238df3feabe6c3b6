/*
 * Moves one content child up and down inside a clipped rectangle. Presses and releases arrive
 * through the tree's signals, connected while the list is in a tree; movement is read from the
 * pointer each frame in process(). Following, dragging, gliding, the wheel and scroll_to_show()
 * all go through set_scroll_offset(), which clamps, shifts the content and signals a change. The
 * content is a raw pointer paired with a life token, so code asks content() and must handle null.
 */
#include "engine/ui/ScrollList.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/scene/SceneTree.h"
#include "engine/ui/BoxContainer.h"

namespace engine {

// The scroll position bar, kept the list's last child so it is drawn over the items.
class ScrollList::Indicator : public Node {
public:
    explicit Indicator(const ScrollList& list) : Node("ScrollIndicator"), m_list(list) {}
    void draw(Renderer& r) const override {
        const Control* content = m_list.content();
        const double max = m_list.max_offset();
        if (!m_list.show_indicator || !content || max <= 0) return;
        Rect g = m_list.global_rect();
        // The offset range is in list units and the rectangle in global ones, hence the scale. A
        // height of 800 with 800 more hidden gives a bar of 400 that travels 400.
        const double total = g.h + max * m_list.global_scale().y;
        const double bar_h = std::max(36.0, g.h * g.h / total);
        const double y = g.y + (g.h - bar_h) * (m_list.scroll_offset() / max);
        r.fill_rect({g.x + g.w - 9, y, 5, bar_h}, Color(170, 230, 255, 120), 2.5);
    }

private:
    const ScrollList& m_list;
};

ScrollList::ScrollList(std::string name, Vec2 size) : Control(std::move(name), size) {
    mouse_filter = MouseFilter::Stop;
    auto box = std::make_unique<BoxContainer>("Content");
    box->size.x = size.x;
    set_content(std::move(box));
}

Control* ScrollList::set_content(std::unique_ptr<Control> content) {
    if (Control* old = this->content()) {
        if (tree()) old->queue_free();
        else remove_child(old);
    }
    // Cleared before the null check, so passing null leaves the list without content.
    m_content = nullptr;
    m_content_life = {};
    if (!content) return nullptr;
    m_content = static_cast<Control*>(add_child(std::move(content)));
    m_content_life = m_content->life();
    if (!m_indicator) m_indicator = add_child(std::make_unique<Indicator>(*this));
    // New content is added behind an indicator that already exists, so the bar is moved to the end
    // again.
    move_child(m_indicator, -1);
    // Set directly, so a swap returns to the top without raising `scrolled`.
    m_offset = 0;
    m_velocity = 0;
    apply_offset();
    return m_content;
}

double ScrollList::max_offset() const {
    const Control* c = content();
    if (!c) return 0;
    return std::max(0.0, c->size.y * c->scale.y - size.y);
}

void ScrollList::apply_offset() {
    if (Control* c = content()) c->position.y = -m_offset;
}

void ScrollList::set_scroll_offset(double offset) {
    // std::clamp lets NaN through, and it would then spread to the content's position.
    if (!std::isfinite(offset)) offset = 0;
    const double v = std::clamp(offset, 0.0, max_offset());
    const bool moved = v != m_offset;
    m_offset = v;
    apply_offset();
    // Raised after the content has moved and only on a real change, so process() can call this
    // every frame.
    if (moved) scrolled.emit(v);
}

void ScrollList::scroll_to_show(const Control* item) {
    const Control* c = content();
    if (!item || !c || !c->is_ancestor_of(item)) return;
    const double s = global_scale().y;
    // Item's top in content units, whatever the offset is now.
    const double top = (item->global_position().y - c->global_position().y) / (s != 0 ? s : 1);
    const double bottom = top + item->size.y * item->global_scale().y / (s != 0 ? s : 1);
    // In a list 800 high at offset 0, an item from 900 to 1000 scrolls it to 200. The top is
    // tested first, so an item starting above the view is aligned by its top.
    if (top < m_offset) set_scroll_offset(top);
    else if (bottom > m_offset + size.y) set_scroll_offset(bottom - size.y);
}

double ScrollList::pointer_y() const {
    if (!tree()) return 0;
    const double s = global_scale().y;
    return tree()->pointer_position().y / (s != 0 ? s : 1);
}

void ScrollList::follow_pointer(bool on) {
    m_follow = on;
    // The baseline starts at the pointer's present place, so movement from before the switch does
    // not count.
    m_follow_y = m_last_y = pointer_y();
    if (on) m_velocity = 0;
}

void ScrollList::on_enter_tree() {
    SceneTree* t = tree();
    m_press_connection = t->pointer_pressed.connect(life(), [this](Vec2 p) { on_press(p); });
    m_release_connection = t->pointer_released.connect(life(), [this](Vec2) { on_release(); });
}

void ScrollList::on_exit_tree() {
    m_press_connection.disconnect();
    m_release_connection.disconnect();
    // With the connections gone no release would be heard, so any gesture ends here.
    m_pressed = m_dragging = m_follow = false;
}

void ScrollList::on_press(Vec2 p) {
    if (!tree() || !is_visible_in_tree() || !global_rect().contains(p)) return;
    // Only a press that lands in this list, not on a popup over it.
    Node* hit = tree()->node_at(p);
    if (hit != this && !is_ancestor_of(hit)) return;
    m_pressed = true;
    m_dragging = false;
    m_velocity = 0;
    // Read through pointer_y() and not from `p`, to be in the same units as the later comparison
    // with drag_threshold.
    m_press_y = m_last_y = pointer_y();
}

void ScrollList::on_release() {
    if (!m_dragging || !inertia) m_velocity = 0;
    m_pressed = m_dragging = false;
}

void ScrollList::detect_drag() {
    if (!m_pressed) return;
    // Asks for the pointer's state too, so a press ends even when its release signal did not
    // arrive.
    if (!tree() || !tree()->is_pointer_down()) {
        on_release();
        return;
    }
    if (m_dragging || std::abs(pointer_y() - m_press_y) <= drag_threshold) return;
    m_dragging = true;
    Node* captured = tree()->pointer_capture();
    if (captured && captured != this && is_ancestor_of(captured)) tree()->cancel_pointer_capture();
}

void ScrollList::process(double dt) {
    // Whichever way the list scrolls, a press that travels is a drag and not a click.
    detect_drag();
    // Checked before dragging, so a press that travels while following does not scroll twice.
    if (m_follow) {
        const double y = pointer_y();
        const double dy = y - m_follow_y;
        m_follow_y = m_last_y = y;
        if (dy != 0) set_scroll_offset(m_offset - dy);
    } else if (m_dragging) {
        const double y = pointer_y();
        const double dy = y - m_last_y;
        m_last_y = y;
        set_scroll_offset(m_offset - dy);
        // Smooths the speed over frames: a steady 600 units per second reads 240 after the first
        // frame and 384 after the second. The sign is turned because moving the pointer up raises
        // the offset.
        if (dt > 0) m_velocity = 0.6 * m_velocity + 0.4 * (-dy / dt);
    } else if (m_pressed) {
        // Kept current during the press, so when it becomes a drag the content moves by the last
        // frame's travel and does not jump by the whole threshold.
        m_last_y = pointer_y();
    } else if (m_velocity != 0) {
        const double before = m_offset;
        set_scroll_offset(m_offset + m_velocity * dt);
        // Exponential decay makes the slowdown independent of the frame rate: at friction 4, about
        // 37% of the speed is left after 0.25 s.
        m_velocity *= std::exp(-friction * dt);
        if (m_offset == before || std::abs(m_velocity) < 8) m_velocity = 0;
    }
    // The content may have grown or shrunk since the last frame.
    set_scroll_offset(m_offset);
}

bool ScrollList::clip_rect(Rect& out) const {
    out = global_rect();
    return true;
}

void ScrollList::draw(Renderer& r) const {
    if (background.a) r.fill_rect(global_rect(), background, 16);
}

void ScrollList::describe(nlohmann::json& out) const {
    Control::describe(out);
    out["value"] = m_offset;
    out["max"] = max_offset();
    out["following"] = m_follow;
}

}  // namespace engine

namespace engine {

void ScrollList::clear_items() {
    Control* list = content();
    if (!list) return;
    std::vector<Node*> old;
    // Copied first, since removing an item changes the list being walked.
    for (auto& c : list->children()) old.push_back(c.get());
    for (Node* item : old) {
        item->set_name(item->name() + "~");
        if (tree()) item->queue_free();
        else list->remove_child(item);
    }
}

bool ScrollList::on_scroll(Vec2 global, double amount) {
    if (max_offset() <= 0 || !global_rect().contains(global)) return false;
    // The wheel ends a glide. A list with hidden content takes the scroll even when it already
    // stands at its end.
    m_velocity = 0;
    scroll_by(amount);
    return true;
}

}  // namespace engine
