#pragma once
#include "engine/scene/Timer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

namespace game {

struct ArtSet;

// A mine build's progress bar (`UnlockProgress`) with its time label `LeftTime`. Every
// frame it shows the full build time less the build timer's time left, and the whole
// seconds left as "%02d:%02d". It must stand after its timer among their siblings, so it
// reads the time left after the timer's step of the same frame.
class MineBuildBar : public engine::ProgressBar {
public:
    MineBuildBar(const ArtSet& art, const engine::Timer& timer, engine::Vec2 size);
    const char* type_name() const override { return "MineBuildBar"; }

    engine::Label* left_time() const { return m_left_time; }
    void show_time();
    void process(double dt) override;

private:
    const engine::Timer& m_timer;
    engine::Label* m_left_time = nullptr;
};

}  // namespace game
