#pragma once
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace game {

class SoundManager;
struct HubEvents;

// A short message in the middle of the screen. Every toast hides the box 1.5 s after it was
// raised, whatever came since; a newer one replaces the text at once.
class Toast : public engine::Control {
public:
    static constexpr double shown_seconds = 1.5;

    Toast(HubEvents& events, SoundManager& sound);
    const char* type_name() const override { return "Toast"; }
    void show_text(const std::string& text);

private:
    SoundManager& m_sound;
    engine::Panel* m_box;
    engine::Label* m_label;
};

}  // namespace game
