#pragma once
#include <functional>

namespace game {

class Mining;
class MusicSettings;
class Preferences;

// The settings rows beside the volumes: how numbers read (`NotationButton` steps through the
// notations), high contrast (`ContrastSwitch`), the save's backups, export and import
// (`SaveCareButton`) and the statistics (`StatsButton`).
struct ComfortActions {
    std::function<void()> open_save_care;
    std::function<void()> open_stats;
};
void add_comfort_rows(MusicSettings& settings, Mining& hub, Preferences& preferences, ComfortActions actions);

}  // namespace game
