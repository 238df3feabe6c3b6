#pragma once
#include <array>
#include <string>
#include <vector>

#include "core/QualityMark.h"
#include "core/records/Ore.h"
#include "core/records/Role.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextureRect.h"

namespace game {

class Preferences;
struct ArtSet;

// The picture of a unit as both a roster entry and the detail card show it: grade frame,
// type icon, portrait, mask, the four unlock ores, the evolution bar, the door and the
// unlock, deploy and level-up animations. The card's parts carry the suffix "Copy".
struct RolePortrait {
    engine::TextureRect* quality = nullptr;
    engine::TextureRect* type = nullptr;
    engine::TextureRect* photo = nullptr;
    engine::TextureRect* mask = nullptr;
    QualityMark* grade_mark = nullptr;  // the grade's mark, shown with high contrast
    std::array<engine::Control*, 4> ore_slots{};
    std::array<engine::Button*, 4> ore_icons{};
    engine::ProgressBar* progress = nullptr;
    engine::AnimatedSprite* door = nullptr;
    engine::AnimatedSprite* unlock = nullptr;
    engine::AnimatedSprite* go = nullptr;  // the deploy marker: rests on "go_battle" or "down_battle"
    engine::AnimatedSprite* level_up = nullptr;
    std::array<int, 4> ore_ids{};  // 0 where the condition names no ore
    engine::ImagePtr photo_open, photo_locked;  // the unit, and its outline while locked
};

struct PortraitGeometry {
    engine::Rect picture;   // grade frame, portrait, mask and door
    engine::Rect ores;      // the row of four ore slots
    engine::Rect progress;  // the evolution bar
    engine::Rect marker;    // the deploy marker; left empty, inside the frame's lower right corner
};

RolePortrait build_role_portrait(engine::Node& parent, const ArtSet& art, Preferences& preferences, const std::string& suffix,
                                 const PortraitGeometry& g);
// Fills the pictures for `role` and returns its display state (0 while an ore is missing).
int fill_role_portrait(RolePortrait& p, const ArtSet& art, const Role& role, const std::vector<Ore>& ores);
// The door, evolution bar and deploy marker of a display state, at rest.
void draw_role_state(RolePortrait& p, int display);

}  // namespace game
