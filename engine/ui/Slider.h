#pragma once
#include "engine/ui/Control.h"

namespace engine {

// A horizontal value in [min_value, max_value], set by pressing or dragging along the track.
// `step` above 0 snaps the value to min_value + k * step.
class Slider : public Control {
public:
    explicit Slider(std::string name = {}, Vec2 size = {420, 56});
    const char* type_name() const override { return "Slider"; }

    double min_value = 0;
    double max_value = 1;
    double step = 0;

    // Always inside the current range, even after min_value or max_value changed.
    double value() const { return normalised(m_value); }
    // Clamped and snapped; raises value_changed when the value moves.
    void set_value(double v);
    void set_value_no_signal(double v);
    // Position of the value in the range, 0..1.
    double ratio() const;
    // The value a press at this global x would choose.
    double value_at(double global_x) const;

    void set_disabled(bool d);
    bool is_disabled() const { return m_disabled; }
    bool is_dragging() const { return m_dragging; }

    Color track = Color(10, 20, 45, 230);
    Color fill = Color(0x5f, 0xcd, 0xe4);
    Color knob = Color(240, 250, 255);
    Color edge = Color(150, 220, 255, 140);
    double knob_radius = 22;
    double track_height = 14;

    bool hit_test(Vec2 global) const override;
    bool on_pointer(const PointerEvent& e) override;
    void on_pointer_cancel() override { m_dragging = false; }
    void draw(Renderer& r) const override;
    void describe(nlohmann::json& out) const override;

    Signal<double> value_changed;
    // After a drag ends, with the final value (save settings here, not on every move).
    Signal<double> drag_ended;

private:
    double normalised(double v) const;

    double m_value = 0;
    bool m_disabled = false;
    bool m_dragging = false;
};

}  // namespace engine
