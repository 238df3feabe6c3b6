#pragma once
#include <string>

#include "core/SlideInPanel.h"
#include "engine/platform/Input.h"
#include "engine/scene/Signal.h"

namespace engine {
class Log;
class Slider;
class Switch;
class BoxContainer;
}  // namespace engine

namespace game {

class Ledger;
class SoundManager;
struct ArtSet;
struct HubEvents;

// The settings dialog `MusicSettings`, a fixed panel of the main screen: two volume
// controls, each a switch with a slider in decibels. Control 1 (`Music1Switch`,
// `Music1Bar`) sets mixer bus 2, the effects; control 2 sets bus 1, the music. -60 dB is the
// off level and switching on starts at 0 dB. The levels are restored from the player record
// when the dialog is made and saved on every back, close and pause notice and on `exit_game`.
class MusicSettings : public SlideInPanel {
public:
    static constexpr double off_db = -60;
    static constexpr double on_db = 0;
    static constexpr double row_height = 112;

    MusicSettings(HubEvents& events, engine::Signal<engine::AppNotice>& app_notice, Ledger& ledger, SoundManager& sound,
                  const ArtSet& art, engine::Log& log);
    const char* type_name() const override { return "MusicSettings"; }

    // A new row under the volume controls, with its caption at the left; the caller fills
    // the rest of it (x from `row_content_x`). The dialog grows to hold it.
    engine::Control* add_row(const std::string& name, const std::string& caption);
    static constexpr double row_content_x = 170;

    double level(int control) const;
    // Writes both levels into the player record.
    void save_levels();

private:
    Ledger& m_ledger;
    SoundManager& m_sound;
    const ArtSet& m_art;
    engine::Log& m_log;
    struct Control {
        int bus;
        engine::Switch* toggle = nullptr;
        engine::Slider* bar = nullptr;
    };

    void build();
    void add_control(int index, const char* caption, int bus);
    void restore(Control& c, double stored);
    void on_toggled(Control& c, bool on);
    void fit_rows();

    engine::BoxContainer* m_rows = nullptr;
    Control m_controls[2];
};

}  // namespace game
