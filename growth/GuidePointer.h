#pragma once
#include "engine/gfx/Image.h"
#include "engine/scene/Node.h"

namespace engine { class Sprite; }

namespace game {

// The guide's pointer `CurTip`: a ring on the target and a finger tapping at it, with a
// looping highlight (the ring breathes, a second ring swells and fades). Its position is
// the target point.
class GuidePointer : public engine::Node {
public:
    GuidePointer(engine::ImagePtr ring, engine::ImagePtr finger);
    const char* type_name() const override { return "GuidePointer"; }

    void play_highlight();
    void stop_highlight();
    bool is_highlighting() const { return m_playing; }

    void process(double dt) override;
    void describe(nlohmann::json& out) const override;

private:
    void pose(double t);

    engine::Sprite* m_wave = nullptr;
    engine::Sprite* m_ring = nullptr;
    engine::Sprite* m_finger = nullptr;
    bool m_playing = false;
    double m_time = 0;
};

}  // namespace game
