#pragma once
#include "engine/gfx/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

// A node with a rectangle that can take pointer input. `position` is its top-left corner.
class Control : public Node {
public:
    enum class MouseFilter { Stop, Ignore };

    explicit Control(std::string name = {}, Vec2 size = {}) : Node(std::move(name)), size(size) {}
    const char* type_name() const override { return "Control"; }

    Vec2 size{};
    MouseFilter mouse_filter = MouseFilter::Ignore;

    // Global rectangle in design units.
    Rect global_rect() const;
    void set_rect(Rect r) { position = {r.x, r.y}; size = {r.w, r.h}; }
    Vec2 center() const { return {position.x + size.x / 2, position.y + size.y / 2}; }

    bool hit_test(Vec2 global) const override;
    bool on_pointer(const PointerEvent& e) override;
    void on_pointer_enter() override { m_hovered = true; mouse_entered.emit(); }
    void on_pointer_exit() override { m_hovered = false; mouse_exited.emit(); }
    bool is_hovered() const { return m_hovered; }
    void describe(nlohmann::json& out) const override;

    Signal<> mouse_entered;
    Signal<> mouse_exited;

private:
    bool m_hovered = false;
};

// A rounded translucent panel, or a plain colour block; also a blocking backdrop when its
// mouse filter is Stop.
class Panel : public Control {
public:
    explicit Panel(std::string name = {}, Vec2 size = {}, Color fill = Color(14, 26, 58, 215))
        : Control(std::move(name), size), fill(fill) {}
    const char* type_name() const override { return "Panel"; }
    void draw(Renderer& r) const override;

    Color fill;
    Color edge = Color(120, 190, 255, 110);
    double radius = 22;
    double edge_width = 2;
    ImagePtr texture;  // drawn stretched over the rect instead of the fill when set
};

}  // namespace engine
