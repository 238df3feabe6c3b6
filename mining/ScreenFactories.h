#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Node.h"

namespace game {

// How the main menu creates the three on-demand screens without knowing them: the main
// scene's assembly fills these in. An empty one means that screen is not in this build.
struct ScreenFactories {
    std::function<std::unique_ptr<engine::Node>()> explore;
    std::function<std::unique_ptr<engine::Node>()> star_map;
    std::function<std::unique_ptr<engine::Node>()> gift;
};

}  // namespace game
