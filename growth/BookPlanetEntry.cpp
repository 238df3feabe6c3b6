/*
 * Builds a planet card from its record: picture, small icon, level badge and name. Being found
 * decides the picture, the name and whether a reward can show; the icon and the badge come from
 * the record either way, so a masked planet has them too.
 */
#include "growth/BookPlanetEntry.h"

#include <algorithm>

#include "art/ArtSet.h"
#include "art/Palette.h"
#include "core/UiStyle.h"
#include "core/records/Planet.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextureRect.h"

namespace game {

namespace {
// Level icon colours, grade 1..6, for the card's edge.
engine::Color grade_colour(int grade) { return palette::quality(std::clamp(grade, 1, 6)); }
}  // namespace

BookPlanetEntry::BookPlanetEntry(const BookParts& parts, int planet_id, const Planet& planet, Claim on_claim)
    : BookEntry(parts, "PlanetEntry" + std::to_string(planet_id), drag_tag, planet_id, std::move(on_claim)) {
    const engine::Atlas& photos = parts.art.photo_frames;
    const bool found = counts_as_found(planet);

    m_photo = add<engine::TextureRect>("PlanetPhoto", nullptr, engine::Vec2{150, 150});
    m_photo->position = {25, 30};
    m_mini = add<engine::TextureRect>("MiniPlanet", photos.frame("little_planet", planet.planet_texture), engine::Vec2{40, 40});
    m_mini->position = {10, 10};
    // Levels count from 1 and the frames from 0, so level 1 takes frame 0.
    m_level = add<engine::TextureRect>("PlanetLevel", photos.frame("planet_level", planet.planet_lv - 1), engine::Vec2{46, 46});
    // Leaves 8 free at the right edge: 200 - 54 = 146, and the badge is 46 wide.
    m_level->position = {card_size.x - 54, 8};
    m_name = add<engine::Label>("PlanetName", "？？？", 28);
    m_name->set_rect({6, 188, card_size.x - 12, 52});
    m_name->style.align = engine::TextAlign::Center;
    m_name->style.color = palette::muted;
    // The button lies over the name's place and must take presses first.
    move_child(reward_button(), -1);

    // The level is clamped to 1..6 for the colour, so a level of 0 is coloured as 1.
    set_found(found, grade_colour(planet.planet_lv));
    if (found) {
        m_photo->texture = photos.frame("planet", planet.planet_texture);
        m_name->text = planet.planet_name;
        m_name->style.color = palette::text;
        m_name->style.bold = true;
        // An unclaimed reward puts the button in the name's place; once `is_click_reward` is set,
        // the name shows instead.
        set_reward_shown(planet.is_click_reward == 0);
    } else {
        m_photo->texture = photos.frame("planet_mask", planet.planet_texture);
        set_reward_shown(false);
    }
}

void BookPlanetEntry::show_name(bool shown) { m_name->visible = shown; }

}  // namespace game
