#include "mining/MainMenu.h"

#include "core/Mining.h"

namespace game {

MainMenu::MainMenu(Mining& hub) : engine::Control("ButtonUI", {750, 1334}), m_hub(hub) {}

}  // namespace game
