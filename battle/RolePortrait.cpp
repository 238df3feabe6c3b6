/*
 * Builds, fills and redraws a unit's portrait in whatever geometry the caller gives.
 * build_role_portrait creates the parts under the parent and returns pointers to them,
 * fill_role_portrait puts in one role's pictures, ores and level, and draw_role_state switches
 * between the locked and unlocked looks. They must run in that order: filling needs the built
 * parts, and drawing uses the two photos that filling stores.
 */
#include "battle/RolePortrait.h"

#include "art/ArtSet.h"
#include "art/BattleArt.h"
#include "battle/Roster.h"

namespace game {

namespace {
using engine::Rect;
using engine::Vec2;

engine::TextureRect* picture(engine::Node& parent, const std::string& name, Rect r) {
    auto* t = parent.add<engine::TextureRect>(name, nullptr, Vec2{r.w, r.h});
    t->position = {r.x, r.y};
    t->stretch = engine::TextureRect::Stretch::Fit;
    return t;
}

// The frame's art: its rim takes about a tenth of each side, a stud sits in each corner and
// the grade's stars run along the bottom, above which the deploy marker rests.
constexpr double rim = 0.1, star_row_top = 0.83, marker_share = 0.22;

// Sets the marker at the picture's lower right, inside the rim and above the stars. For a 144 by
// 120 picture at (8, 8) the side is 26.4 and the corner lands at (111.2, 81.2).
Rect marker_inside(const Rect& picture) {
    const double side = std::min(picture.w, picture.h) * marker_share;
    return {picture.x + picture.w * (1 - rim) - side, picture.y + picture.h * star_row_top - side, side, side};
}

// The sprite starts hidden and plays its strip once, so whoever restarts it must also show it and
// can wait for its end.
engine::AnimatedSprite* animation(engine::Node& parent, const ArtSet& art, const std::string& name, Rect r,
                                  const char* strip, double fps) {
    auto* a = parent.add<engine::AnimatedSprite>(name, &art.effects);
    a->centered = false;
    a->position = {r.x, r.y};
    a->size = {r.w, r.h};
    a->configure(strip, fps, engine::Playback::Once);
    a->visible = false;
    return a;
}
}  // namespace

RolePortrait build_role_portrait(engine::Node& parent, const ArtSet& art, Preferences& preferences, const std::string& suffix,
                                 const PortraitGeometry& g) {
    RolePortrait p;
    p.quality = picture(parent, "RoleQuality" + suffix, g.picture);
    p.quality->stretch = engine::TextureRect::Stretch::Scale;
    // A tenth of the width comes off all four sides, so a 144 by 120 picture leaves 115.2 by 91.2
    // for the photo.
    const double inset = g.picture.w * 0.1;
    p.photo = picture(parent, "RolePhoto" + suffix, {g.picture.x + inset, g.picture.y + inset, g.picture.w - 2 * inset,
                                                     g.picture.h - 2 * inset});
    p.mask = picture(parent, "RoleMask" + suffix, g.picture);
    p.mask->stretch = engine::TextureRect::Stretch::Scale;
    const double icon = g.picture.w * 0.24;
    p.type = picture(parent, "RoleType" + suffix, {g.picture.x + 4, g.picture.y + 4, icon, icon});
    // The grade's numeral stands beside the type icon, clear of the corner studs and the lock.
    const double mark = g.picture.w * 0.2;
    p.grade_mark = parent.add<QualityMark>(preferences, "RoleGrade" + suffix,
                                           Rect{g.picture.x + icon + 8, g.picture.y + 4, mark, icon}, mark * 0.8);
    p.grade_mark->style.align = engine::TextAlign::Left;
    p.door = animation(parent, art, "DoorAnima" + suffix, g.picture, "door", 12);
    p.unlock = animation(parent, art, "UnLockRoleAnima" + suffix, g.picture, "unlock", 12);
    p.level_up = animation(parent, art, "UpLevelAnima" + suffix, g.picture, "level_up", 12);
    // A marker rectangle without width means the caller chose no place for it.
    p.go = animation(parent, art, "GoAnima" + suffix, g.marker.w > 0 ? g.marker : marker_inside(g.picture), "go_battle", 10);
    // A second strip on the same sprite, as draw_role_state rests the marker on one or the other.
    p.go->configure("down_battle", 10, engine::Playback::Once);

    // Four equal cells, each slot at least 4 narrower than its cell and no taller than the row. A
    // row of 148 by 34 gives cells of 37 and slots of 33, centred with 2 to spare on either side.
    const double step = g.ores.w / 4, side = std::min(step - 4, g.ores.h);
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string n = std::to_string(k + 1);
        auto* slot = parent.add<engine::Panel>("OreButtom" + n + suffix, Vec2{side, side});
        slot->position = {g.ores.x + k * step + (step - side) / 2, g.ores.y};
        slot->fill = engine::Color(6, 12, 32, 200);
        slot->radius = side * 0.25;
        p.ore_slots[k] = slot;
        auto* b = parent.add<engine::Button>("UnLockOre" + n + suffix, "", Vec2{side, side});
        b->position = slot->position;
        b->skin.flat = true;
        b->focusable = false;
        p.ore_icons[k] = b;
    }
    p.progress = parent.add<engine::ProgressBar>("UpLevelProgress" + suffix, Vec2{g.progress.w, g.progress.h});
    p.progress->position = {g.progress.x, g.progress.y};
    p.progress->max_value = max_level;
    p.progress->fill = engine::Color::hex(0x8dff6a);
    return p;
}

int fill_role_portrait(RolePortrait& p, const ArtSet& art, const Role& role, const std::vector<Ore>& ores) {
    const engine::Atlas& frames = art.battle_frames;
    // Grades count from 1 and frames from 0; a grade of 0 is drawn as the first and one of 9 as
    // the fifth. The grade mark further down gets the value unclamped.
    const int q = std::clamp(role.role_quality, 1, 5) - 1;
    p.quality->texture = frames.frame("role_quality", q);
    p.type->texture = frames.frame("role_type", role.role_type == 1 ? 1 : 0);
    const std::string photo = portrait_strip(role.walk_anima);
    // A role's own photo strip holds the open picture at frame 0 and the locked one at 1. Without
    // such a strip the first walking frame serves as both.
    const bool own_photo = frames.has_strip(photo);
    p.photo_open = own_photo ? frames.frame(photo, 0) : frames.frame(role.walk_anima, 0);
    p.photo_locked = own_photo ? frames.frame(photo, 1) : p.photo_open;
    p.photo->texture = p.photo_open;
    p.mask->texture = frames.frame("role_mask", q);
    p.grade_mark->set_quality(role.role_quality);
    const auto ids = unlock_ores(role);
    for (std::size_t k = 0; k < 4; ++k) {
        // Stores 0 for a slot without an ore, which RoleEntry checks before it looks up a name.
        p.ore_ids[k] = ids[k].value_or(0);
        const bool found = ore_found(ores, ids[k]);
        p.ore_slots[k]->visible = found;
        const int frame = ids[k] ? *ids[k] - 1 : -1;
        p.ore_icons[k]->icon = art.photo_frames.frame(found ? "ore" : "ore_mask", frame);
    }
    p.progress->value = std::clamp(role.level, 0, max_level);
    return display_state(role, ores);
}

void draw_role_state(RolePortrait& p, int display) {
    const bool locked = display < display_unlocked;
    // A locked unit shows its own outline behind the door.
    p.photo->texture = locked ? p.photo_locked : p.photo_open;
    p.door->visible = locked;
    // Held on its first frame, the door stands still until an unlock animation restarts it.
    if (locked) {
        p.door->restart("door");
        p.door->stop();
        p.door->set_frame_index(0);
    }
    p.progress->visible = !locked;
    p.go->visible = !locked;
    const char* rest = display == display_deployed ? "down_battle" : "go_battle";
    p.go->restart(rest);
    p.go->stop();
    // The count is read after restart has chosen the strip, so the marker rests on that strip's
    // last frame.
    p.go->set_frame_index(p.go->frame_count() - 1);
}

}  // namespace game
