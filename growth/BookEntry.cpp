/*
 * Provides the common body of a book card: a disc behind the picture, a reward button and a point
 * for the star dust to start from. Derived cards add the picture and the name and implement
 * `show_name`. The button and the name share one place, and `set_reward_shown` swaps them so that
 * one of the two is visible. Each `process` call passes the card's hold state to `m_drag`, which
 * the book listens to.
 */
#include "growth/BookEntry.h"

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/ClickSound.h"
#include "core/Currency.h"
#include "core/UiStyle.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/PointerHold.h"

namespace game {

namespace {
// Centred on the 200 wide card: 28 + 144 + 28.
constexpr engine::Rect reward_rect{28, 188, 144, 52};
}

BookEntry::BookEntry(const BookParts& parts, std::string name, std::string drag_tag, int id, Claim on_claim)
    : engine::Panel(std::move(name), card_size, engine::Color(20, 32, 72, 230)),
      m_drag(parts.events, std::move(drag_tag)), m_id(id) {
    radius = 20;
    edge = engine::Color(90, 120, 190, 90);
    // A soft disc behind the picture, so a dark silhouette still stands out.
    m_photo_back = add<engine::Panel>("PhotoBack", engine::Vec2{150, 150}, engine::Color(60, 80, 140, 110));
    m_photo_back->position = {25, 26};
    m_photo_back->radius = 75;
    m_photo_back->edge = engine::Color(0, 0, 0, 0);
    m_reward = add<engine::Button>("RewardButton", "+10", engine::Vec2{reward_rect.w, reward_rect.h});
    m_reward->position = {reward_rect.x, reward_rect.y};
    style_gold_button(*m_reward, parts.art);
    m_reward->text_style.size = 28;
    m_reward->text_style.bold = true;
    // Currency ids count from 1, the icon frames from 0.
    m_reward->icon = parts.art.photo_frames.frame("currency_icon", star_dust_id - 1);
    m_reward->icon_rect = {12, 7, 38, 38};
    // Set directly, because `set_reward_shown` calls the pure virtual `show_name`, which can't be
    // used until the derived constructor runs.
    m_reward->visible = false;
    m_reward->pressed.connect(life(), [this, claim = std::move(on_claim)] {
        if (claim) claim(*this);
    });
    press_button_sfx(parts.sound, *m_reward);
    m_anchor = add<engine::Node>("RewardPoint");
    // The button's centre, (100, 214) on the card. As a node of its own it still gives the
    // position after the button is hidden.
    m_anchor->position = {reward_rect.x + reward_rect.w / 2, reward_rect.y + reward_rect.h / 2};
}

BookEntry::~BookEntry() = default;

engine::Vec2 BookEntry::anchor_position() const { return m_anchor->global_position(); }

// `grade` matters only for a found card; a masked one gets fixed dim colours.
void BookEntry::set_found(bool found, engine::Color grade) {
    m_found = found;
    if (found) {
        fill = engine::Color(24, 42, 92, 235);
        edge = grade.with_alpha(190);
        edge_width = 3;
        m_photo_back->fill = grade.with_alpha(45);
    } else {
        fill = engine::Color(12, 18, 42, 230);
        edge = engine::Color(70, 90, 140, 80);
        edge_width = 2;
        m_photo_back->fill = engine::Color(70, 92, 150, 120);
    }
}

// Call it only once the derived card has made its name node, since `show_name` writes to that
// node.
void BookEntry::set_reward_shown(bool shown) {
    m_reward->visible = shown;
    show_name(!shown);
}

void BookEntry::show_claimed() { set_reward_shown(false); }

bool BookEntry::pointer_on_card() const { return engine::pointer_holds(*this); }

void BookEntry::process(double) {
    // Only a held press counts as a finger on the card: a desktop mouse that merely passes
    // over the list must not drag it along.
    m_drag.set_held(pointer_on_card());
}

void BookEntry::describe(nlohmann::json& out) const {
    engine::Panel::describe(out);
    out["id"] = m_id;
    out["found"] = m_found;
    out["reward"] = m_reward->visible;
}

}  // namespace game
