#pragma once
#include <memory>
#include <vector>

#include "engine/ui/Control.h"

namespace engine {

class ButtonGroup;

struct ButtonSkin {
    Color fill = Color(40, 150, 200);
    Color fill_pressed = Color(28, 110, 160);
    Color fill_disabled = Color(80, 86, 100);
    Color edge = Color(170, 235, 255, 160);
    Color text = Color(255, 255, 255);
    double radius = 18;
    ImagePtr texture;           // stretched over the rect instead of the fill
    ImagePtr texture_pressed;   // for toggles that are on, or while held
    ImagePtr texture_disabled;
    bool flat = false;          // draws nothing but icon and text
};

// Acts on a primary release inside after a press inside, unless disabled. A toggle button
// flips its state on each action; in an exclusive group the pressed one stays pressed.
class Button : public Control {
public:
    explicit Button(std::string name = {}, std::string text = {}, Vec2 size = {160, 72});
    ~Button() override;
    const char* type_name() const override { return "Button"; }

    std::string text;
    TextStyle text_style;
    ButtonSkin skin;
    ImagePtr icon;
    Rect icon_rect{};          // local; empty means centred, fitted
    bool focusable = true;
    bool toggle_mode = false;

    void set_disabled(bool d) { m_disabled = d; }
    bool is_disabled() const { return m_disabled; }
    bool is_pressed() const { return m_pressed; }
    // Changes the pressed state without raising anything.
    void set_pressed_no_signal(bool p) { m_pressed = p; }
    void set_pressed(bool p);
    bool is_held() const { return m_held; }
    void set_group(std::shared_ptr<ButtonGroup> group);
    ButtonGroup* group() const { return m_group.get(); }
    // The same action a player's press would run (respects disabled).
    void activate();

    bool hit_test(Vec2 global) const override;
    bool on_pointer(const PointerEvent& e) override;
    void on_pointer_cancel() override { m_held = false; }
    void draw(Renderer& r) const override;
    bool shown_text(std::string& out) const override { out = text; return !text.empty(); }
    void describe(nlohmann::json& out) const override;

    Signal<> pressed;
    Signal<bool> toggled;
    Signal<> button_down;

private:
    bool m_disabled = false;
    bool m_pressed = false;
    bool m_held = false;
    std::shared_ptr<ButtonGroup> m_group;
};

// Buttons of one group: pressing one releases the others.
class ButtonGroup {
public:
    void add(Button* b);
    void remove(Button* b);
    void pressed(Button* b);
    Button* pressed_button() const;
    const std::vector<Button*>& buttons() const { return m_buttons; }

private:
    std::vector<Button*> m_buttons;
};

}  // namespace engine
