/*
 * Holds a bar's range, value and look as plain public fields that each draw reads afresh, so
 * changing one needs no further call and raises no signal.
 */
#pragma once
#include "engine/ui/Control.h"

namespace engine {

class ProgressBar : public Control {
public:
    explicit ProgressBar(std::string name = {}, Vec2 size = {400, 28}) : Control(std::move(name), size) {}
    const char* type_name() const override { return "ProgressBar"; }

    double value = 0;
    double min_value = 0;
    double max_value = 100;
    Color back = Color(10, 20, 45, 220);
    Color fill = Color(0x5f, 0xcd, 0xe4);
    Color edge = Color(150, 220, 255, 140);
    bool show_percent = false;
    // A texture that is set replaces the matching colour.
    ImagePtr back_texture, fill_texture;

    double ratio() const;
    void draw(Renderer& r) const override;
    void describe(nlohmann::json& out) const override;
};

}  // namespace engine
