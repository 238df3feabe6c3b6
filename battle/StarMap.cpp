/*
 * Runs the star map, where the player leafs through a ring of sign pages, previews a battle's
 * rewards and starts the current battle or goes back to the mines. Three pages are laid side by
 * side; a slide moves two of them, then show_battle_page lays them out again from freshly loaded
 * campaign data. m_sliding keeps a second slide from starting during the first, and m_closed
 * blocks further actions once the map is leaving. The current battle and its page are fixed at
 * construction, and the other pages are judged against them.
 */
#include "battle/StarMap.h"

#include <algorithm>
#include <numbers>

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "battle/SignPage.h"
#include "core/ClickSound.h"
#include "core/HubEvents.h"
#include "core/NumberFormat.h"
#include "core/RunState.h"
#include "core/SoundManager.h"
#include "core/Tables.h"
#include "core/records/Battle.h"
#include "core/records/StarSigns.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Tween.h"

namespace game {

namespace {
namespace ML = star_map_layout;
using Prop = engine::Tween::Property;
constexpr int left_direction = 0, right_direction = 1;
const std::string title_prefix = "星图 ";

// The second modulo is needed because % keeps the sign in C++: page -1 becomes the last page, and
// star_sign_count becomes 0.
int ring(int page) { return (page % star_sign_count + star_sign_count) % star_sign_count; }

// A name that does not start with a number gives -1, as does one too large for an int.
int battle_of(const engine::Button& b) {
    try {
        return std::stoi(b.name());
    } catch (...) {
        return -1;
    }
}
}  // namespace

StarMap::StarMap(const BattleParts& parts, Factory make_battle_screen)
    : engine::Control("StarMap", {750, 1334}), m_parts(parts), m_make_battle_screen(std::move(make_battle_screen)),
      m_campaign(Campaign::load(parts.tables)) {
    // Above the planet views and the menu, below the fixed panels that speak over everything.
    canvas_layer = 8;
    mouse_filter = MouseFilter::Stop;
    // The widgets must exist before wire connects them and before a page is shown.
    m_w = build_star_map_layout(*this, parts.art, m_campaign);
    wire();
    m_current = m_campaign.current_battle_id();
    m_w.over_tip->visible = m_current < 0;
    int first = m_current;
    if (first < 0) {
        // With no current battle, the playable battle with the highest id decides the page; if
        // there is none either, page 0 opens without a battle.
        for (int id = static_cast<int>(m_campaign.battles.size()) - 1; id >= 0 && first < 0; --id)
            if (m_campaign.is_playable(id)) first = id;
    }
    if (first >= 0) show_battle_page(first);
    else place_pages(0);
    // Remembered as the home page that slide_back_to_current returns to.
    m_current_page = m_page;
    press_button_sfx(parts.sound, *this);
    slide_controls_in();
}

void StarMap::wire() {
    for (SignPage* page : m_w.pages)
        for (engine::Button* b : page->buttons()) {
            // One group spans the buttons of all pages, so preview_reward can ask it for the
            // pressed star whichever page is showing.
            b->set_group(m_group);
            b->pressed.connect(life(), [this] { preview_reward(); });
        }
    m_w.left->pressed.connect(life(), [this] { switch_page(left_direction); });
    m_w.right->pressed.connect(life(), [this] { switch_page(right_direction); });
    m_w.renew->pressed.connect(life(), [this] {
        // Same rule as in switch_page: two slides at once would move the same pages.
        if (!m_sliding) start(slide_back_to_current());
    });
    m_w.invade->pressed.connect(life(), [this] { invade(); });
    m_w.return_mine->pressed.connect(life(), [this] { return_to_mines(); });
    // Escape: an open reward card closes as a press beside it would, else back to the mines.
    m_w.reward_card->on_back = [this] {
        if (!m_parts.state.is_handle_mouse_action) m_w.reward_card->visible = false;
    };
    // Goes through the button instead of calling return_to_mines directly, so Escape and a press
    // share one path.
    on_back = [this] { m_w.return_mine->activate(); };
}

// The connection needs the scene tree, which the constructor does not have yet.
void StarMap::on_enter_tree() {
    m_press_connection = tree()->pointer_pressed.connect(life(), [this](engine::Vec2 p) { on_pointer_pressed(p); });
}

// A press inside the card leaves it open; only one outside closes it.
void StarMap::on_pointer_pressed(engine::Vec2 p) {
    if (m_closed || m_parts.state.is_handle_mouse_action || !m_w.reward_card->visible) return;
    if (!m_w.reward_card->global_rect().contains(p)) m_w.reward_card->visible = false;
}

void StarMap::slide_controls_in() {
    auto* t = create_tween();
    t->property(m_w.invade_panel, Prop::Position, ML::invade_shown, slide_seconds, engine::Ease::QuadOut);
    // parallel() makes the second move run beside the first instead of after it.
    t->parallel().property(m_w.return_mine, Prop::Position, ML::return_shown, slide_seconds, engine::Ease::QuadOut);
}

// --- pages -----------------------------------------------------------------------------------

void StarMap::show_battle_page(int battle_id) {
    m_campaign = Campaign::load(m_parts.tables);
    const Battle* battle = m_campaign.battle(battle_id);
    if (!battle) return;
    // With every battle won nothing is "away from the current one": invading shows the end.
    const bool away = m_current >= 0 && battle_id != m_current;
    m_w.renew->visible = away;
    // Only the current battle can be invaded; on any other one the renew button appears in its
    // place as the way back.
    m_w.invade->set_disabled(away);
    m_w.invade->focusable = !away;
    const int page = star_sign_index(battle->star_sign_id);
    // Must come before walk_page, which places the mark from the button's position on screen.
    place_pages(page);
    m_w.sign_name->text = title_prefix + battle->battle_name;
    walk_page(page, battle_id);
}

// Only the centre page and its two neighbours stay visible. They wait in the side slots, ready to
// slide in; at page 0 the left neighbour is the last page.
void StarMap::place_pages(int page) {
    m_page = ring(page);
    for (SignPage* p : m_w.pages) p->visible = false;
    auto put = [this](int i, double x) {
        SignPage* p = m_w.pages[static_cast<std::size_t>(ring(i))];
        p->position = {x, 0};
        p->visible = true;
    };
    put(m_page - 1, ML::slot_left);
    put(m_page + 1, ML::slot_right);
    put(m_page, ML::slot_centre);
}

// Won battles are disabled, the shown one and those after it open; the current one is
// pressed and marked.
void StarMap::walk_page(int page, int battle_id) {
    // Indexes without a check, so battle_id must already be known to exist, as show_battle_page
    // makes sure.
    const bool done = m_campaign.battles[static_cast<std::size_t>(battle_id)].is_done != 0;
    const auto buttons = m_w.pages[static_cast<std::size_t>(page)]->buttons();
    for (std::size_t k = 0; k < buttons.size(); ++k) {
        engine::Button* b = buttons[k];
        // Each button is closed until the shown battle turns up. With buttons 4, 5, 6, 7 and
        // battle 6 shown, 4 and 5 stay closed while 6 and 7 open.
        b->set_disabled(true);
        b->focusable = false;
        if (battle_of(*b) != battle_id) continue;
        // A won battle stays closed itself, and the buttons after it are not touched.
        if (done) {
            show_mark(nullptr);
            return;
        }
        for (std::size_t j = k; j < buttons.size(); ++j) {
            buttons[j]->set_disabled(false);
            buttons[j]->focusable = true;
        }
        if (battle_id == m_current) {
            // Pressed without the signal, since the signal would open the reward card. The group
            // is told separately because preview_reward reads the pressed star from it.
            b->set_pressed_no_signal(true);
            m_group->pressed(b);
            show_mark(b);
        } else {
            show_mark(nullptr);
        }
        return;
    }
}

// Null hides the mark. Otherwise its height is subtracted, so its bottom edge, not its top, sits
// at the offset from the button's corner.
void StarMap::show_mark(engine::Button* over) {
    m_w.float_mark->visible = over != nullptr;
    if (!over) return;
    const engine::Vec2 corner = over->global_position();
    m_w.float_mark->position =
        to_local({corner.x + ML::mark_offset.x, corner.y + ML::mark_offset.y - m_w.float_mark->size.y});
}

// Picks the sign's first playable battle that is not won, in id order, or its last one when all
// are won. If a sign holds 4 to 7 and 4 and 5 are won, the answer is 6. A page without buttons
// gives -1.
int StarMap::battle_to_show_on(int page) const {
    const SignPage* p = m_w.pages[static_cast<std::size_t>(page)];
    const auto buttons = p->buttons();
    if (buttons.empty()) return -1;
    const int last = battle_of(*buttons.back());
    for (std::size_t i = 0; i < m_campaign.battles.size(); ++i) {
        const int id = static_cast<int>(i);
        const Battle& b = m_campaign.battles[i];
        // Battles are matched to the page by its name, which has to equal their star_sign_id.
        if (!m_campaign.is_playable(id) || b.star_sign_id != p->name()) continue;
        if (b.is_done == 0 || id == last) return id;
    }
    return last;
}

void StarMap::switch_page(int direction) {
    // A press during a slide would leave the pages out of their slots.
    if (m_sliding || m_closed) return;
    start(slide_to_neighbour(direction));
}

// A coroutine that holds m_sliding from before the animation until the new page is fully set up.
// The direction is kept because slide_back_to_current reverses it.
engine::Task StarMap::slide_to_neighbour(int direction) {
    m_sliding = true;
    m_last_direction = direction;
    show_mark(nullptr);
    const bool left = direction == left_direction;
    // Going left brings in the previous page, so the current one leaves to the right.
    const int next = ring(m_page + (left ? -1 : 1));
    auto* t = create_tween();
    t->property(m_w.pages[static_cast<std::size_t>(m_page)], Prop::Position,
                engine::Vec2{left ? ML::slot_right : ML::slot_left, 0}, slide_seconds, engine::Ease::QuadInOut);
    t->parallel().property(m_w.pages[static_cast<std::size_t>(next)], Prop::Position, engine::Vec2{ML::slot_centre, 0},
                           slide_seconds, engine::Ease::QuadInOut);
    // The new layout waits for the tween, because place_pages sets the positions the tween is
    // still moving.
    co_await engine::next(t->finished);
    m_campaign = Campaign::load(m_parts.tables);
    const int battle = battle_to_show_on(next);
    if (battle >= 0) {
        show_battle_page(battle);
    } else {
        // A sign without battles has no battle to show, so the page, title and buttons are set
        // here by hand.
        place_pages(next);
        m_w.sign_name->text = title_prefix + m_w.pages[static_cast<std::size_t>(next)]->name();
        m_w.renew->visible = m_current >= 0 && next != m_current_page;
        m_w.invade->set_disabled(m_w.renew->visible);
    }
    m_sliding = false;
}

engine::Task StarMap::slide_back_to_current() {
    m_sliding = true;
    SignPage* home = m_w.pages[static_cast<std::size_t>(m_current_page)];
    // When the home page is already showing, only its contents are refreshed.
    if (m_current_page != m_page) {
        const bool went_right = m_last_direction == right_direction;
        // Home may be several pages away and hidden, so it is first put in a side slot. After a
        // move to the right it enters from the left, undoing that move.
        home->position = {went_right ? ML::slot_left : ML::slot_right, 0};
        home->visible = true;
        auto* t = create_tween();
        t->property(m_w.pages[static_cast<std::size_t>(m_page)], Prop::Position,
                    engine::Vec2{went_right ? ML::slot_right : ML::slot_left, 0}, slide_seconds, engine::Ease::QuadInOut);
        t->parallel().property(home, Prop::Position, engine::Vec2{ML::slot_centre, 0}, slide_seconds,
                               engine::Ease::QuadInOut);
        co_await engine::next(t->finished);
    }
    show_battle_page(m_current);
    m_sliding = false;
}

// --- reward card ------------------------------------------------------------------------------

void StarMap::preview_reward() {
    engine::Button* pressed = m_group->pressed_button();
    if (!pressed) return;
    m_campaign = Campaign::load(m_parts.tables);
    const Battle* battle = m_campaign.battle(battle_of(*pressed));
    if (!battle) return;
    // Beside the star, below and right of its lower corner, so the star stays in sight.
    const engine::Rect star = pressed->global_rect();
    engine::Vec2 at{star.x + star.w + ML::card_offset.x, star.y + star.h + ML::card_offset.y};
    // Kept on screen: a star near the right edge opens its card leftwards.
    at.x = std::clamp(at.x, 10.0, 750 - ML::card_size.x - 10);
    // Keeps a margin of 10 on the 750 by 1334 screen: a card 300 wide starts no further right than
    // 440.
    at.y = std::clamp(at.y, 10.0, 1334 - ML::card_size.y - 10);
    // The corner was worked out in global coordinates, while position is relative to this node.
    m_w.reward_card->position = to_local(at);
    m_w.sign_name->text = title_prefix + battle->battle_name;
    m_w.card_name->text = title_prefix + battle->battle_name;
    for (std::size_t s = 0; s < 3; ++s) {
        const int id = battle->reward_id[s];
        // An id of -1 marks an empty reward place. Real ids count from 1, hence the id - 1 for the
        // icon frame.
        const bool shown = id != -1;
        m_w.reward_icons[s]->texture = shown ? m_parts.art.photo_frames.frame("currency_icon", id - 1) : nullptr;
        m_w.reward_icons[s]->visible = shown;
        m_w.reward_nums[s]->text = shown ? "x" + two_decimal(battle->reward_num[s]) : "";
    }
    m_w.reward_card->visible = true;
}

// --- leaving ------------------------------------------------------------------------------------

void StarMap::invade() {
    if (m_closed) return;
    if (!m_make_battle_screen) {
        m_parts.log.line("star map: the battle screen is not in this build");
        return;
    }
    engine::Node* scene = parent();
    std::unique_ptr<engine::Node> screen = m_make_battle_screen();
    if (!scene || !screen) {
        m_parts.log.line("star map: the battle screen could not be made");
        return;
    }
    // Set only once the new screen exists, so after a failure above the map stays usable. The
    // screen is added to the map's parent, not to the map, which is about to be freed.
    m_closed = true;
    scene->add_child(std::move(screen));
    queue_free();
    m_parts.sound.play_sfx("EnterScene");
}

void StarMap::return_to_mines() {
    if (m_closed) return;
    // Set before the event goes out, so a listener that leads back here cannot close the map
    // twice.
    m_closed = true;
    m_parts.events.close_battle.emit();
    queue_free();
    m_parts.sound.play_sfx("EnterScene");
}

// --- frames ---------------------------------------------------------------------------------------

void StarMap::process(double dt) {
    // The speed is held in radians and the rotation in degrees; scaling by dt keeps the turn
    // independent of the frame rate.
    const double degrees = turn_radians_per_second * 180 / std::numbers::pi * dt;
    for (engine::TextureRect* t : {m_w.bg, m_w.guide}) {
        t->rotation += degrees;
        // Keeps the angle from growing without end; one subtraction is enough while a frame turns
        // less than a full circle.
        if (t->rotation >= 360) t->rotation -= 360;
    }
}

void StarMap::describe(nlohmann::json& out) const {
    engine::Control::describe(out);
    out["current_battle"] = m_current;
    out["page"] = m_page;
    // m_page has been through ring, so it is a valid index here.
    out["sign"] = std::string(star_sign_names[static_cast<std::size_t>(m_page)]);
    out["sliding"] = m_sliding;
}

}  // namespace game
