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

    // Puts the ring on `target` (in the parent's space, which spans `bounds` from 0,0) with
    // the finger on the side of it that keeps the whole hand inside those bounds.
    void aim(engine::Vec2 target, engine::Vec2 bounds);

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
    // Which way from the target the hand lies: +1 right / below, -1 left / above.
    engine::Vec2 m_side{1, 1};
    // The finger's top left at rest, from the target (its picture's corner however turned).
    engine::Vec2 m_rest{34, 36};
};

}  // namespace game
