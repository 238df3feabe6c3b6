/*
 * Runs the screen where boxes are opened and their prizes revealed. A press on open or again
 * starts the opening() coroutine, which pays through open_boxes() and then leaves the results to
 * reveal_next(). The end of a card's own animation brings the next card, or skip_rest() adds the
 * remaining ones, until finish_reveal() unlocks the screen. m_left ties these parts together: the
 * next card has index m_left - 1, and unseen() uses it to keep prizes already in the ledger out of
 * the counts shown. m_busy spans the whole opening, m_revealing just the part with the cards.
 */
#include "shop/GiftScreen.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "art/Palette.h"
#include "core/ClickSound.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/SoundManager.h"
#include "core/Tables.h"
#include "core/UiStyle.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Grid.h"
#include "shop/PrizeCard.h"

namespace game {

namespace {

using namespace gift_layout;

// A full turn takes 360 / 40 = 9 seconds.
constexpr double light_degrees_per_second = 40;
constexpr double ready_wobble_degrees = 12;
constexpr double ready_wobble_speed = 6;

}  // namespace

GiftScreen::GiftScreen(const ShopParts& parts) : engine::Control("GiftScreen", {750, 1334}), m_parts(parts) {
    parts.ledger.on_display_change(life(), [this] { refresh(); });
    canvas_layer = 8;
    m_w = build_gift_layout(*this, parts.art);
    auto group = std::make_shared<engine::ButtonGroup>();
    for (engine::Button* b : m_w.kind_buttons) {
        b->toggle_mode = true;
        b->set_group(group);
    }
    wire();
    fill_odds();
    select(1);
    // Has to follow select(): the big count copies the text of the kind button, and refresh() is
    // what writes that text.
    refresh();
    press_button_sfx(parts.sound, *this);
    slide_in();
}

// Clashes with a running opening are settled in the called methods, not here: select() and leave()
// test m_busy, again() and close_reward() test m_revealing. That lets buttons, arrows and the back
// key share them.
void GiftScreen::wire() {
    for (int k = 1; k <= box_kind_count; ++k)
        m_w.kind_buttons[static_cast<std::size_t>(k - 1)]->pressed.connect(life(), [this, k] { select(k); });
    m_w.left_arrow->pressed.connect(life(), [this] { select(std::max(1, m_kind - 1)); });
    m_w.right_arrow->pressed.connect(life(), [this] { select(std::min(box_kind_count, m_kind + 1)); });
    m_w.open->pressed.connect(life(), [this] { start(opening()); });
    m_w.again->pressed.connect(life(), [this] { again(); });
    m_w.confirm->pressed.connect(life(), [this] { close_reward(); });
    m_w.skip->button_down.connect(life(), [this] { skip(); });
    m_w.claim->pressed.connect(life(), [this] { claim_score_bonus(m_parts); });
    m_w.desc_button->pressed.connect(life(), [this] { m_w.desc->visible = true; });
    m_w.desc_close->pressed.connect(life(), [this] { m_w.desc->visible = false; });
    m_w.return_button->pressed.connect(life(), [this] { leave(); });
    // Escape: the odds close as a press on their backdrop would, the prizes skip to the end
    // or close as a press does, else the screen returns as its return button would.
    m_w.desc->on_back = [this] { m_w.desc->visible = false; };
    m_w.reward->on_back = [this] {
        if (m_revealing) skip();
        else close_reward();
    };
    on_back = [this] { m_w.return_button->activate(); };

    m_parts.events.update_currency.connect(life(), [this](int type, double) {
        if (type >= low_box_id && type <= box_score_id) refresh();
    });
    m_parts.events.single_reward_play_end.connect(life(), [this] {
        // Only the end of the card on show moves the reveal on: a late one after a skip or a
        // close, or one raised from elsewhere, does nothing.
        if (!m_revealing || m_skipping || !card_on_show_opened()) return;
        reveal_next();
    });
}

// Connected here rather than in wire(), which runs in the constructor, before the screen has a
// tree to listen to. Assigning the scoped connection drops the one from an earlier entry, so a
// press is not handled twice. A press on the prizes' backdrop does nothing while cards are still
// coming.
void GiftScreen::on_enter_tree() {
    m_press_connection = tree()->pointer_pressed.connect(life(), [this](engine::Vec2 p) {
        if (!tree()) return;
        engine::Node* at = tree()->node_at(p);
        if (at == m_w.desc_shadow && m_w.desc->is_visible_in_tree()) m_w.desc->visible = false;
        else if (at == m_w.reward_shadow && m_w.reward->is_visible_in_tree() && !m_revealing) close_reward();
    });
}

// The three moves run together, from the off-screen places the layout gave them. The title goes
// from y -130 to 118, while the two buttons change x and keep the y they have.
void GiftScreen::slide_in() {
    auto* t = create_tween();
    t->property(m_w.title, engine::Tween::Property::Position, engine::Vec2{0, title_shown_y}, slide_seconds,
                engine::Ease::QuadOut);
    t->parallel().property(m_w.desc_button, engine::Tween::Property::Position,
                           engine::Vec2{desc_shown_x, m_w.desc_button->position.y}, slide_seconds, engine::Ease::QuadOut);
    t->parallel().property(m_w.return_button, engine::Tween::Property::Position,
                           engine::Vec2{return_shown_x, m_w.return_button->position.y}, slide_seconds, engine::Ease::QuadOut);
}

// Redraws whatever depends on the ledger. With a target of 100 and a score of 130 the bar is full,
// the text reads "100/100 (+30)" and the claim button is enabled unless an opening is running. The
// kind buttons are written before refresh_main_view(), which copies one of their texts.
void GiftScreen::refresh() {
    const PlayerRecord p = m_parts.ledger.player();
    const ScoreLevel& level = score_level(p.box_score_level);
    m_w.score_bar->max_value = level.target;
    m_w.score_bar->value = std::min(p.box_score, level.target);
    // The bar never reads past its target; what is over it is kept for the next level.
    const double over = p.box_score - level.target;
    m_w.score_text->text = m_parts.ledger.number_text(std::min(p.box_score, level.target)) + "/" +
                           m_parts.ledger.number_text(level.target) +
                           (over > 0 ? " (+" + m_parts.ledger.number_text(over) + ")" : "");
    m_ready = p.box_score >= level.target;
    if (m_ready) {
        m_w.score_tip->set_bbcode(over > 0 ? "积分已满，多出的" + m_parts.ledger.number_text(over) + "积分留到下一级"
                                           : "积分已满");
    } else {
        m_w.score_tip->set_bbcode("还差" + m_parts.ledger.number_text(level.target - p.box_score) +
                                  "积分即可领取 [color=" + palette::markup_colour(palette::quality(level.quality)) +
                                  "]" + level.text + "[/color]");
        // process() turns the icon just while m_ready holds, so without this reset it would stay
        // tilted after a claim. Clearing the time makes the next wobble start from upright.
        m_w.bonus_icon->rotation = 0;
        m_ready_time = 0;
    }
    m_w.claim->set_disabled(!m_ready || m_busy);
    m_w.light->visible = m_ready;
    m_w.bonus_icon->texture = m_parts.art.photo_frames.frame("currency_icon", level.bonus_currency - 1);
    for (int k = 1; k <= box_kind_count; ++k) {
        // Prizes are in the balance before their cards appear. With 5 boxes in the ledger and 3 of
        // them still to reveal, the button shows x2.
        const double count = currency_balance(p, box_kind(k).currency) - unseen(box_kind(k).currency);
        m_w.kind_buttons[static_cast<std::size_t>(k - 1)]->text = "x" + m_parts.ledger.number_text(count);
        m_w.open_tips[static_cast<std::size_t>(k - 1)]->visible = count > 0;
    }
    refresh_main_view();
}

// Redraws the selected kind and works out m_n, the number of boxes the next opening takes. This
// uses the full ledger balance, without taking off unseen prizes.
void GiftScreen::refresh_main_view() {
    const BoxKind& kind = box_kind(m_kind);
    m_w.box_icon->texture = m_parts.art.photo_frames.frame("currency_icon", kind.currency - 1);
    m_w.box_name->set_bbcode("[color=" + palette::markup_colour(palette::quality(kind.quality)) + "]" + kind.name + "[/color]");
    m_w.box_glow->tint = palette::quality(kind.quality).with_alpha(150);
    m_w.rate_hint->text = rate_hint(kind, m_parts.tables.read<Gift>());
    m_w.box_count->text = m_w.kind_buttons[static_cast<std::size_t>(m_kind - 1)]->text;
    m_w.left_arrow->visible = m_kind > 1;
    m_w.right_arrow->visible = m_kind < box_kind_count;
    const double count = currency_balance(m_parts.ledger.player(), kind.currency);
    // Fractions are dropped and the cap applied: 3.7 gives 3, and 0.5 gives 0, which disables both
    // opening buttons just as an empty balance does.
    m_n = count > 0 ? static_cast<int>(std::min<double>(std::floor(count), max_boxes_an_opening)) : 0;
    if (m_n <= 0) {
        m_w.open->text = m_w.again->text = "资源箱不足";
    } else {
        m_w.open->text = "打开" + std::to_string(m_n) + "个";
        m_w.again->text = "再开" + std::to_string(m_n) + "个";
    }
    m_w.open->set_disabled(m_n <= 0);
    m_w.again->set_disabled(m_n <= 0);
}

// restart() puts the selected kind's animation in place; stopping it and going back to frame 0
// leaves a still picture of the box.
void GiftScreen::show_box_at_rest() {
    m_w.box_anima->restart(box_kind(m_kind).animation);
    m_w.box_anima->stop();
    m_w.box_anima->set_frame_index(0);
}

// Out-of-range kinds are clamped, and the call is ignored during an opening, so the box on show
// stays the one being opened. The pressed state is set without a signal because this method is
// itself the answer to the button's press.
void GiftScreen::select(int kind) {
    if (m_busy) return;
    m_kind = std::clamp(kind, 1, box_kind_count);
    for (int k = 1; k <= box_kind_count; ++k) {
        engine::Button* b = m_w.kind_buttons[static_cast<std::size_t>(k - 1)];
        b->set_pressed_no_signal(k == m_kind);
        if (k == m_kind) style_gold_button(*b, m_parts.art);
        else style_plain_button(*b, m_parts.art);
    }
    show_box_at_rest();
    refresh_main_view();
}

// The open button is absent because opening() hides it instead. Unlocking does not enable the
// claim button by itself: the score must also have reached its target.
void GiftScreen::lock(bool locked) {
    for (engine::Button* b : {m_w.desc_button, m_w.left_arrow, m_w.right_arrow, m_w.return_button}) b->set_disabled(locked);
    for (engine::Button* b : m_w.kind_buttons) b->set_disabled(locked);
    m_w.claim->set_disabled(locked || !m_ready);
}

// Goes from the press to the first card. The kind and count are copied before the wait because a
// ledger change meanwhile can run refresh() and alter m_n. Clearing the old results is sound
// because m_left is 0 outside a reveal, so unseen() reads none of them.
engine::Task GiftScreen::opening() {
    if (m_busy || m_n <= 0) co_return;
    const BoxKind kind = box_kind(m_kind);
    const int n = m_n;
    m_busy = true;
    m_results.clear();
    m_w.open->visible = false;
    lock(true);
    m_parts.sound.play_sfx("OpenGift");
    m_w.box_anima->restart(kind.animation);
    co_await engine::next(m_w.box_anima->finished);

    auto prizes = open_boxes(m_parts, kind, n);
    m_parts.sound.stop_sfx("OpenGift");
    // Undoes what was set up before the wait: the lock, the hidden open button and the moved
    // animation. m_left is still 0 and the prize dialog was not shown, so the player can simply
    // press again.
    if (!prizes) {
        m_parts.log.line("box screen: the opening of " + std::to_string(n) +
                         " boxes could not be saved; nothing was opened");
        m_busy = false;
        lock(false);
        show_box_at_rest();
        m_w.open->visible = true;
        co_return;
    }
    m_results = std::move(*prizes);
    // Paid and saved at once; on show as each card comes.
    for (const Prize& prize : m_results) m_parts.events.unseen_prize.emit(prize.gift_id, prize.gift_num);
    m_w.reward->visible = true;
    m_w.confirm->visible = m_w.again->visible = m_w.close_hint->visible = false;
    m_w.skip->visible = true;
    // Order matters from here: refresh() needs m_left to hold back the new prizes from the counts,
    // and reveal_next() returns at once unless m_revealing is set.
    m_left = static_cast<int>(m_results.size());
    m_revealing = true;
    refresh();
    reveal_next();
}

// Called once by opening() and then at the end of each card's animation. Three results give the
// indexes 2, 1 and 0; a fourth call finds m_left at 0 and finishes, so the closing buttons wait
// until the last card has opened.
void GiftScreen::reveal_next() {
    if (!m_revealing) return;
    // Draws that all missed leave no card: the reveal ends at once.
    if (m_left <= 0) {
        finish_reveal();
        return;
    }
    --m_left;
    add_card(m_left, true);
}

// The caller lowers m_left to `index` first, so unseen() no longer counts this prize and the
// refresh below lets its boxes into the number shown.
void GiftScreen::add_card(int index, bool animated) {
    const Prize& prize = m_results[static_cast<std::size_t>(index)];
    // Takes back what opening() announced for this prize: +50 then, -50 now, so the unseen amounts
    // sum to zero once the cards are out.
    m_parts.events.unseen_prize.emit(prize.gift_id, -prize.gift_num);
    if (prize.gift_id >= low_box_id && prize.gift_id <= high_box_id) refresh();
    engine::Control* grid = m_w.cards->content();
    if (!grid) return;
    auto* card = grid->add<PrizeCard>(m_parts, index + 1, prize, animated);
    card->list_drag().connect(life(), [this](bool held) { m_w.cards->follow_pointer(held); });
    m_card_on_show = card;
    m_card_on_show_life = card->life();
    // The grid places the card in the frame's layout; scroll to it once it stands there.
    schedule(0, [this, card, alive = card->life()] {
        if (!alive.expired()) m_w.cards->scroll_to_show(card);
    });
}

// Cards come from the back, so the prizes still hidden are the first m_left entries. For amounts
// 2, 1 and 3 of one currency, the sum is 3 once the last entry is on show.
double GiftScreen::unseen(int currency) const {
    double sum = 0;
    for (int i = 0; i < m_left; ++i)
        if (m_results[static_cast<std::size_t>(i)].gift_id == currency) sum += m_results[static_cast<std::size_t>(i)].gift_num;
    return sum;
}

// The life is tested first, since the pointer may outlast the card it points to.
bool GiftScreen::card_on_show_opened() const { return !m_card_on_show_life.expired() && m_card_on_show->is_opened(); }

// m_skipping turns away a second press, which would start another skip_rest(), and also the end of
// the current card, which would lower m_left a second time beside the running loop.
void GiftScreen::skip() {
    if (!m_revealing || m_skipping) return;
    m_skipping = true;
    start(skip_rest());
}

// Adds the remaining cards without their animation, giving up control after each so that they are
// not built in one go. The flags are cleared by finish_reveal(), also when m_left was 0 from the
// start.
engine::Task GiftScreen::skip_rest() {
    while (m_left > 0) {
        --m_left;
        add_card(m_left, false);
        co_await wait(0);
    }
    finish_reveal();
}

// The dialog stays open with its cards; this just returns control to the player. m_n is worked out
// anew because the opening spent boxes and may have won some, and the again button relies on it.
void GiftScreen::finish_reveal() {
    m_revealing = false;
    m_skipping = false;
    m_busy = false;
    m_w.confirm->visible = m_w.again->visible = m_w.close_hint->visible = true;
    m_w.skip->visible = false;
    lock(false);
    refresh_main_view();
}

// Refused during a reveal, as add_card() still needs the list. Puts the main view back for the
// next opening.
void GiftScreen::close_reward() {
    if (m_revealing) return;
    m_parts.events.hide_gift_reward_desc.emit();
    show_box_at_rest();
    m_w.reward->visible = false;
    m_w.open->visible = true;
    m_w.cards->clear_items();
    // The cards that would report the end of a drag are being cleared, so following is ended here.
    m_w.cards->follow_pointer(false);
    m_card_on_show = nullptr;
    m_card_on_show_life.reset();
}

// m_n is tested before closing, so with no boxes left the prizes stay on screen. Closing first
// empties the list; otherwise new cards would join the old ones.
void GiftScreen::again() {
    if (m_revealing || m_n <= 0) return;
    close_reward();
    start(opening());
}

// Refused while busy: opening() and the reveal still work on this screen's members and widgets.
void GiftScreen::leave() {
    if (m_busy) return;
    m_parts.events.hide_gift_reward_desc.emit();
    m_parts.events.close_gift.emit();
    queue_free();
}

// Fills the list once, from the table as it stands when the screen is made. Each kind gets a
// heading, its prize lines and, if some draws can miss, a line for no prize. Faulty table lines
// are reported to the log first.
void GiftScreen::fill_odds() {
    engine::Control* list = m_w.odds->content();
    if (!list) return;
    const auto lines = m_parts.tables.read<Gift>();
    for (const Gift& g : lines)
        if (const std::string fault = prize_line_fault(g); !fault.empty())
            m_parts.log.line("box screen: a prize line of box " + std::to_string(g.box_id) + " is left out: " + fault);
    auto row = [&](const std::string& name, const std::string& left, const std::string& right, engine::Color colour,
                   double size, bool bold) {
        auto* r = list->add<engine::Control>(name, engine::Vec2{620, size * 1.6});
        auto* l = r->add<engine::RichText>("Left", left, size);
        l->set_rect({10, 0, 470, size * 1.6});
        l->style.color = colour;
        l->style.bold = bold;
        auto* c = r->add<engine::Label>("Right", right, size);
        c->set_rect({470, 0, 140, size * 1.6});
        c->style.align = engine::TextAlign::Right;
        c->style.color = colour;
        c->style.bold = bold;
    };
    for (int k = 1; k <= box_kind_count; ++k) {
        const BoxKind& kind = box_kind(k);
        const std::string id = std::to_string(k);
        // The cut is in bytes, and substr() throws if a kind's name has fewer than four.
        const std::string name = std::string(kind.name).substr(4);  // without the room left for an icon
        row("OddsKind" + id, "[color=" + palette::markup_colour(palette::quality(kind.quality)) + "]" + name + "[/color]",
            "每箱" + std::to_string(kind.draws_per_box) + "次", palette::text, 32, true);
        const Odds odds = published_odds(lines, kind.currency);
        int i = 0;
        for (const Odds::Line& l : odds.lines) {
            const std::string prize = "[color=" + Ledger::quality_color(std::clamp(l.prize.gift_quality, 1, 5)) + "]" +
                                      currency_name(l.prize.gift_id) + "[/color] x" +
                                      m_parts.ledger.number_text(l.prize.gift_num);
            row("Odds" + id + "_" + std::to_string(++i), prize, std::to_string(l.chance) + "%", palette::muted, 27, false);
        }
        if (odds.no_prize > 0)
            row("Odds" + id + "_none", "无奖励", std::to_string(odds.no_prize) + "%", palette::muted, 27, false);
    }
    auto* note = list->add<engine::RichText>("ScoreNote", score_rule_text(), 24);
    note->size = {620, 100};
    note->style.color = palette::muted;
}

// Steps scale with dt, so the speed does not depend on the frame rate. The light's angle wraps:
// 350 degrees plus half a second's 20 becomes 10. The icon swings between -12 and 12 degrees.
void GiftScreen::process(double dt) {
    if (m_ready) {
        m_ready_time += dt;
        m_w.light->rotation = std::fmod(m_w.light->rotation + light_degrees_per_second * dt, 360.0);
        m_w.bonus_icon->rotation = ready_wobble_degrees * std::sin(m_ready_time * ready_wobble_speed);
    }
}

void GiftScreen::describe(nlohmann::json& out) const {
    engine::Control::describe(out);
    out["kind"] = m_kind;
    out["boxes"] = m_n;
    out["revealing"] = m_revealing;
    out["left"] = m_left;
    out["results"] = m_results.size();
}

}  // namespace game
