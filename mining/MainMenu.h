#pragma once
#include "engine/ui/Control.h"

namespace game {

class Mining;

// The main menu `ButtonUI`: always in front of the planet views.
class MainMenu : public engine::Control {
public:
    explicit MainMenu(Mining& hub);
    const char* type_name() const override { return "MainMenu"; }

private:
    Mining& m_hub;
};

}  // namespace game
