#pragma once
#include <functional>
#include <memory>

namespace engine {
class Node;
}

namespace game {

class Mining;
class MusicSettings;

// What the settings offer beyond the volumes: backups, save export and import, number
// notation, contrast and statistics; and the keeper that counts the statistics and the
// timer that takes the backups. `make_scene` builds the main scene anew after an import.
void add_comforts(engine::Node& scene, Mining& hub, MusicSettings& settings,
                  std::function<std::unique_ptr<engine::Node>()> make_scene);

}  // namespace game
