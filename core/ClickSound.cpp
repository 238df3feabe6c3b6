/*
 * Walks the node tree from `root` down; the early return at a skipped name also ends the descent
 * there. The sound manager is captured by reference and must outlive the connections.
 */
#include "core/ClickSound.h"

#include "core/SoundManager.h"
#include "engine/ui/Button.h"

namespace game {

void press_button_sfx(SoundManager& sound, engine::Node& root) {
    if (root.name() == "HarvestButton" || root.name() == "EnsureUpLevel") return;
    if (auto* button = dynamic_cast<engine::Button*>(&root)) {
        button->pressed.connect(button->life(), [&sound] { sound.play_sfx("PressButton"); });
    }
    for (std::size_t i = 0; i < root.children().size(); ++i) press_button_sfx(sound, *root.children()[i]);
}

}  // namespace game
