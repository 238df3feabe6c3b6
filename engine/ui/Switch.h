#pragma once
#include "engine/ui/Button.h"

namespace engine {

// An on/off toggle drawn as a pill with a knob that slides to its side. It is a toggle
// Button, so presses, disabling and `toggled` work the same way; `is_on()` is the pressed
// state. Give it a text to show a caption left of the pill.
class Switch : public Button {
public:
    explicit Switch(std::string name = {}, bool on = false, Vec2 size = {112, 60});
    const char* type_name() const override { return "Switch"; }

    bool is_on() const { return is_pressed(); }
    // Raises toggled when the state changes.
    void set_on(bool on) { set_pressed(on); }
    // Also puts the knob in place at once: for setting up a screen from saved state.
    void set_on_no_signal(bool on);
    // Where the knob is drawn, 0 (off side) to 1 (on side); it slides over `slide_time`.
    double knob_position() const { return m_knob; }
    double slide_time = 0.15;

    Color on_color = Color(0x5f, 0xcd, 0xe4);
    Color off_color = Color(52, 62, 88);
    Color knob_color = Color(245, 250, 255);

    void process(double dt) override;
    void draw(Renderer& r) const override;
    void describe(nlohmann::json& out) const override;

private:
    double m_knob = 0;
};

}  // namespace engine
