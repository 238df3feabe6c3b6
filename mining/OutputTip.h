#pragma once
#include <string>

#include "engine/ui/Label.h"

namespace game {

// A floating "+value" over a freshly produced ore: it rises 40 units over a second, fading
// out at the end, and then removes itself.
class OutputTip : public engine::Label {
public:
    static constexpr engine::Vec2 offset{-20, -30};
    static constexpr double rise = 40;
    static constexpr double duration = 1.0;

    // `at`: the ore's position in the tip layer's space.
    OutputTip(const std::string& value, engine::Vec2 at);
    const char* type_name() const override { return "OutputTip"; }

    // The two or three ores of a double or triple output come out side by side at once: their
    // tips would cover each other, so the first one's tip counts them ("+275.34 ×3"). Returns
    // the tip in `layer` that an ore of `value` at `at` joins, or null for a tip of its own.
    static OutputTip* joinable(engine::Node& layer, const std::string& value, engine::Vec2 at);
    void add_one();
    // Where a tip of its own stands: far enough from the right edge for its text.
    static engine::Vec2 kept_on_screen(engine::Vec2 at);

private:
    std::string m_value;
    engine::Vec2 m_ore;
    int m_count = 1;
    double m_progress = 0;  // of its rise, 0 to 1
};

}  // namespace game
