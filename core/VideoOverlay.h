#pragma once
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

namespace engine {
class StoreSdk;
}

namespace game {

struct ArtSet;

// While the desktop stand-in plays its simulated rewarded video: a full-screen curtain
// with a countdown that takes every press, so nothing beneath acts during the showing.
// Invisible otherwise.
class VideoOverlay : public engine::Control {
public:
    VideoOverlay(const engine::StoreSdk& sdk, const ArtSet& art);
    const char* type_name() const override { return "VideoOverlay"; }

    void process(double dt) override;
    void draw(engine::Renderer& r) const override;
    bool hit_test(engine::Vec2 global) const override;
    bool on_pointer(const engine::PointerEvent& e) override { return visible; }
    void describe(nlohmann::json& out) const override;

private:
    const engine::StoreSdk& m_sdk;
    engine::Label* m_countdown = nullptr;
    engine::ProgressBar* m_bar = nullptr;
    double m_length = 0;  // of the showing in progress, as first seen
    double m_time = 0;    // animation clock
};

}  // namespace game
