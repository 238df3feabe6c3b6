/*
 * Builds an ore card that starts out masked, with a muted placeholder for a name, and then fills
 * in the real name and picture if the ore is found. The ore's quality gives the grade colour, and
 * the ledger supplies the name with its colour markup.
 */
#include "growth/BookOreEntry.h"

#include "art/ArtSet.h"
#include "core/Ledger.h"
#include "core/UiStyle.h"
#include "core/records/Ore.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextureRect.h"

namespace game {

BookOreEntry::BookOreEntry(const BookParts& parts, int ore_id, const Ore& ore, Claim on_claim)
    : BookEntry(parts, "OreEntry" + std::to_string(ore_id), drag_tag, ore_id, std::move(on_claim)) {
    const engine::Atlas& photos = parts.art.photo_frames;
    const bool found = counts_as_found(ore);

    m_photo = add<engine::TextureRect>("OrePhoto", nullptr, engine::Vec2{140, 140});
    m_photo->position = {30, 26};
    m_name_holder = add<engine::Panel>("OreNameLabel", engine::Vec2{172, 48}, engine::Color(8, 14, 36, 200));
    m_name_holder->position = {14, 190};
    m_name_holder->radius = 24;
    m_name_holder->edge = engine::Color(120, 170, 255, 70);
    m_name = m_name_holder->add<engine::RichText>("OreName", "[center]？？？[/center]", 26);
    m_name->set_rect({4, 7, 164, 40});
    m_name->style.color = palette::muted;
    // Moves the button to the end of the children, above the name holder that lies in the same
    // place.
    move_child(reward_button(), -1);

    const std::string colour = Ledger::quality_color(ore.ore_quality);
    // Drops the leading character and reads the rest as hexadecimal, so "#ff8000" becomes
    // 0xff8000. An empty colour falls back to the accent, which also keeps `substr(1)` off an
    // empty string.
    set_found(found, colour.empty() ? palette::accent : engine::Color::hex(std::stoul(colour.substr(1), nullptr, 16)));
    if (found) {
        m_name->style.color = palette::text;
        std::string coloured = parts.ledger._ore_color(ore_id, ore.ore_name);
        // Without markup from the ledger, the plain name is shown.
        if (coloured.empty()) coloured = ore.ore_name;
        m_name->set_bbcode("[center]" + coloured + "[/center]");
        m_photo->texture = photos.frame("ore", ore.ore_texture);
        set_reward_shown(ore.is_click_reward == 0);
    } else {
        m_photo->texture = photos.frame("ore_mask", ore.ore_texture);
        set_reward_shown(false);
    }
}

void BookOreEntry::show_name(bool shown) { m_name_holder->visible = shown; }

}  // namespace game
