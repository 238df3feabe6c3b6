#pragma once

namespace engine { class Node; }

namespace game {

class SoundManager;

// Makes every button under `root` play "PressButton" when pressed, except `HarvestButton`
// and `EnsureUpLevel` and everything inside them, which play sounds of their own. Buttons
// made later get nothing from this call.
void press_button_sfx(SoundManager& sound, engine::Node& root);

}  // namespace game
