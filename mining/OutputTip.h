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
};

}  // namespace game
