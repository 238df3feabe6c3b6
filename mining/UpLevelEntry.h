#pragma once
#include "engine/gfx/AnimatedSprite.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Control.h"

namespace game {

struct ArtSet;

// A built mine's upgrade section (`UpLevel`): the mine itself and a small "升级" tag under
// it; a tap opens the mine's upgrade popup. It is no engine Button on purpose: the popup
// plays the click itself, and only when it really opens. Its hint animation
// `EnterUpLevelAnimation` shows while the next level is affordable.
class UpLevelEntry : public engine::Control {
public:
    UpLevelEntry(const ArtSet& art, engine::Vec2 size);
    const char* type_name() const override { return "UpLevelEntry"; }

    engine::AnimatedSprite* hint() const { return m_hint; }
    // Where the 升级 tag is drawn, on screen.
    engine::Rect tag_rect() const;

    bool on_pointer(const engine::PointerEvent& e) override;
    void on_pointer_cancel() override { m_held = false; }
    void draw(engine::Renderer& r) const override;
    void describe(nlohmann::json& out) const override;

    engine::Signal<> pressed;

private:
    engine::AnimatedSprite* m_hint = nullptr;
    bool m_held = false;
};

}  // namespace game
