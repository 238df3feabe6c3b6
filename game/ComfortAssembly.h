#pragma once

namespace engine {
class Node;
}

namespace game {

class Mining;
class MusicSettings;

// What the settings offer beyond the volumes: backups, save export and import, number
// notation, contrast and statistics; and the keeper that counts the statistics and the
// timer that takes the backups.
void add_comforts(engine::Node& scene, Mining& hub, MusicSettings& settings);

}  // namespace game
