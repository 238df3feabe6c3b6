/*
 * Shows a short text in a rounded box, with a sound, when the toast event fires or show_text is
 * called, and hides it by timer.
 */
#include "core/Toast.h"

#include "core/HubEvents.h"
#include "core/SoundManager.h"

namespace game {

Toast::Toast(HubEvents& events, SoundManager& sound) : engine::Control("Toast", {750, 1334}), m_sound(sound) {
    canvas_layer = 30;
    visible = false;
    // Centred across the 750 wide layout: 95 + 560 + 95.
    m_box = add<engine::Panel>("ToastBox", engine::Vec2{560, 96}, engine::Color(8, 14, 34));
    m_box->position = {95, 560};
    m_box->radius = 48;
    m_box->edge = engine::Color(0x5f, 0xcd, 0xe4, 150);
    m_label = m_box->add<engine::Label>("Label", "", 32);
    m_label->size = m_box->size;
    m_label->style.align = engine::TextAlign::Center;
    events.toast.connect(life(), [this](const std::string& text) { show_text(text); });
}

void Toast::show_text(const std::string& text) {
    m_sound.play_sfx("Toast");
    m_label->text = text;
    visible = true;
    // A toast raised 1 s after another is hidden 0.5 s later, by the first one's timer.
    schedule(shown_seconds, [this] { visible = false; });
}

}  // namespace game
