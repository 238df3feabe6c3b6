#pragma once
#include <functional>

namespace game {

struct ArtSet;
class MusicSettings;
class Preferences;

// The settings rows beside the volumes: how numbers read (`NotationButton` steps through the
// notations), high contrast (`ContrastSwitch`), the save's backups, export and import
// (`SaveCareButton`) and the statistics (`StatsButton`).
struct ComfortActions {
    std::function<void()> open_save_care;
    std::function<void()> open_stats;
};
void add_comfort_rows(MusicSettings& settings, const ArtSet& art, Preferences& preferences, ComfortActions actions);

}  // namespace game
