/*
 * Runs one visit to the exploration screen. A press spends an explore point and draws a planet or
 * an event in one table commit; a coroutine then plays the roll and slides in a result card that
 * matches the draw. m_phase gates the presses: a roll or a closing starts only from a settled
 * phase, and the card's own actions are refused while a roll is under way. m_planet and m_event
 * hold what the card shows, at most one of them set, and the handlers act on those rather than on
 * the widgets. A taken planet ends the visit, while an answered event leaves the card up for
 * another exploration.
 */
#include "explore/ExploreScreen.h"

#include <array>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/AdService.h"
#include "core/Buffs.h"
#include "core/ClickSound.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/RunState.h"
#include "core/MineOutput.h"
#include "core/SoundManager.h"
#include "core/TableCommit.h"
#include "core/Tables.h"
#include "core/records/Adventure.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Tween.h"
#include "explore/EventAnswer.h"
#include "explore/EventDraw.h"
#include "explore/OreReveal.h"
#include "explore/PendingEvent.h"
#include "explore/PlanetClaim.h"
#include "explore/PlanetDraw.h"
#include "explore/PointLabelText.h"
#include "explore/RecentExplorations.h"
#include "explore/ReplacePicker.h"
#include "explore/ReplaceWarning.h"

namespace game {

namespace {
namespace L = explore_layout;
using Prop = engine::Tween::Property;

// Shown until reveal_ores puts frame planet_lv - 1 in its place, so levels 1 to 6 take frames 0 to
// 5 and stay distinct from this one.
constexpr int unknown_level_frame = 6;
constexpr const char* planet_strip = "explore_planet";
constexpr const char* event_strip = "explore_thing";
// show_planet and show_event resize the one shared description to these heights. An event's text
// runs from y 388 to 678, a planet's from 516 to 646.
constexpr double event_desc_height = 290;
constexpr double planet_desc_height = 130;

std::string centred(const std::string& bbcode) { return "[center]" + bbcode + "[/center]"; }
}  // namespace

// The order of the body matters: build_explore_layout fills m_w, which everything after it uses,
// and m_typer and m_ad must exist before a waiting event is shown, because show_event cancels the
// ad request and types its text through m_typer.
ExploreScreen::ExploreScreen(const ExploreParts& parts, AddPlanetView add_planet_view, PlanetOutput planet_output)
    : engine::Control("ExploreScreen", {750, 1334}), m_parts(parts), m_add_planet_view(std::move(add_planet_view)),
      m_planet_output(std::move(planet_output)) {
    // Above the planet views and the menu, below the fixed panels that speak over everything.
    canvas_layer = 8;
    mouse_filter = MouseFilter::Stop;
    m_w = build_explore_layout(*this, {parts.tables, parts.ledger, parts.art, parts.sound});
    m_typer = add<engine::Node>("Typer");
    m_ad = std::make_unique<AdRequest>(parts.ads, *this, AdRequest::Handlers{
        [this] {
            // on_insight_pressed disables the button before asking for the video. It comes back
            // only while a planet with hidden ores is on the card.
            if (m_planet && !m_revealed) m_w.insight->set_disabled(false);
        },
        [this] { reveal_ores(); },
        {},
    });
    refresh_rate();
    refresh_factor();
    wire();
    // ExploreTimer sends the same -1 when the stock is full and no countdown runs. Its next
    // message replaces this text with the real time left.
    show_points(-1);
    press_button_sfx(parts.sound, *this);
    // A waiting event opens the screen straight on the result card and costs no new point, since
    // the point was spent when it was drawn.
    if (const auto waiting = pending_event(parts.tables, parts.ledger, parts.log)) show_result_again(*waiting);
    else slide_buttons_in();
}

// There is no roll to wait for, so the phase goes straight to ShowingResult and the card takes
// presses while it is still sliding in. The explore and return buttons stay where the layout put
// them, off screen, until close_result slides them in.
void ExploreScreen::show_result_again(std::size_t event) {
    // As a roll leaves the screen: the result on show, the explore and return buttons away.
    set_phase(Phase::ShowingResult);
    m_w.result->visible = true;
    slide_result(true);
    show_event(event);
}

void ExploreScreen::wire() {
    m_w.explore->pressed.connect(life(), [this] { explore(); });
    m_w.renew->pressed.connect(life(), [this] { explore(); });
    m_w.return_mine->pressed.connect(life(), [this] { close(); });
    m_w.close->pressed.connect(life(), [this] { start(close_result()); });
    // Escape leaves the result card first, then the screen, as their buttons do.
    m_w.result->on_back = [this] { m_w.close->activate(); };
    on_back = [this] { m_w.return_mine->activate(); };
    m_w.take->pressed.connect(life(), [this] { on_take(); });
    m_w.replace->pressed.connect(life(), [this] { on_replace_pressed(); });
    m_w.picker->ensure()->pressed.connect(life(), [this] { on_ensure_replace(); });
    m_w.warning->confirm()->pressed.connect(life(), [this] {
        // The planet to give up is read from the warning itself, so a press counts only while the
        // warning is on view.
        if (m_w.warning->is_visible_in_tree()) replace_with(m_w.warning->planet_id());
    });
    // The picker was only hidden by on_ensure_replace, so it comes back without a refill.
    m_w.warning->cancel()->pressed.connect(life(), [this] {
        m_w.warning->visible = false;
        m_w.picker->visible = true;
    });
    m_w.insight->pressed.connect(life(), [this] { on_insight_pressed(); });
    auto group = std::make_shared<engine::ButtonGroup>();
    for (int k = 0; k < 3; ++k) {
        engine::Button* b = m_w.choices[static_cast<std::size_t>(k)];
        b->set_group(group);
        b->pressed.connect(life(), [this, k] { on_choice(k); });
    }
    m_parts.events.update_task_list.connect(life(), [this](int type) {
        // explore sets the rate to 0 once no planet is left to find; a change of buff must not
        // raise it again.
        if (buff_type(type) == BuffType::planet_chance && m_planet_rate != 0) refresh_rate();
        if (buff_type(type) == BuffType::event_reward) refresh_factor();
    });
    m_parts.events.add_explore_point.connect(life(), [this](double time_left) { show_points(time_left); });
}

void ExploreScreen::on_enter_tree() {
    // Connected here rather than in wire because the constructor runs before the screen has a
    // tree.
    m_press_connection = tree()->pointer_pressed.connect(life(), [this](engine::Vec2 p) {
        if (m_phase == Phase::Closed) return;
        // While this screen exists the mines beneath it take no press.
        if (!m_guard.holding()) m_guard = m_parts.state.is_handle_mouse_action.hold();
        // Only a press that lands on the backdrop itself closes the card; one on the card or its
        // buttons finds another node.
        if (m_w.result->is_visible_in_tree() && tree()->node_at(p) == m_w.backdrop) start(close_result());
    });
}

// The buff is in percent points and adds to the base: a value of 5 gives 0.17 + 0.05 = 0.22.
void ExploreScreen::refresh_rate() { m_planet_rate = base_planet_rate + buff_type_value(m_parts.tables, BuffType::planet_chance) / 100; }

// A buff value of 20 gives a factor of 1.2. The factor goes into both the trade labels and the
// answer's payment.
void ExploreScreen::refresh_factor() { m_reward_factor = 1 + buff_type_value(m_parts.tables, BuffType::event_reward) / 100; }

void ExploreScreen::show_points(double time_left) {
    const PlayerRecord p = m_parts.ledger.player();
    m_w.interval->text = explore_point_text(p.explore_point, p.explore_point_limit, time_left);
}

void ExploreScreen::slide_buttons_in() {
    auto* t = create_tween();
    t->property(m_w.dock, Prop::Position, L::dock_shown, slide_seconds, engine::Ease::QuadOut);
    t->parallel().property(m_w.return_mine, Prop::Position, L::return_shown, slide_seconds, engine::Ease::QuadOut);
}

// The close button is not moved by the content panel, so both get their own tween. Each travels
// 1210 in the same time with the same easing, which keeps the button 30 above the panel all the
// way.
void ExploreScreen::slide_result(bool in) {
    const double x = m_w.content->position.x;
    auto* t = create_tween();
    t->property(m_w.content, Prop::Position, engine::Vec2{x, in ? L::content_shown_y : L::content_hidden_y},
                slide_seconds, in ? engine::Ease::QuadOut : engine::Ease::QuadIn);
    t->parallel().property(m_w.close, Prop::Position,
                           engine::Vec2{m_w.close->position.x, in ? L::close_shown_y : L::close_hidden_y}, slide_seconds,
                           in ? engine::Ease::QuadOut : engine::Ease::QuadIn);
}

// --- exploring -----------------------------------------------------------------------------

void ExploreScreen::set_phase(Phase next) {
    // close may run while roll or close_result is waiting. If either resumes afterwards, its
    // change of phase must not reopen the screen.
    if (m_phase != Phase::Closed) m_phase = next;
}

void ExploreScreen::explore() {
    if (!is_settled()) return;
    // The point and the find commit together, before the animation: a stop during it loses
    // neither, and a stop before the commit spends nothing.
    TableCommit tx(m_parts.tables);
    // The spending is only staged in tx. Returning here without a commit leaves the tables as they
    // were.
    if (!m_parts.ledger.is_update_currency(explore_point_id, opt_spend, 1, tx)) {
        m_parts.events.toast.emit("探索点不足");
        return;
    }
    const long long r = m_parts.random.range_int(1, 100);
    const PlayerRecord player = m_parts.ledger.player(tx);
    const auto planet_count = tx.read<Planet>().size();
    // Once the two counts together reach the rows of the planet table, nothing is left to find.
    // The count is raised to at least 0 before the cast, since a negative number would turn into a
    // huge unsigned one and pass the test.
    if (static_cast<std::size_t>(std::max(0, player.unlock_planet_num + player.replace_planet_num)) >= planet_count)
        m_planet_rate = 0;
    // r is a whole number from 1 to 100, so a rate of 0.17 wins on 1 to 17, and a rate of 0 cannot
    // win. The tiny addend covers products that land just under a whole number: 0.29 * 100 gives
    // 28.999999999999996, which would otherwise lose r = 29.
    const bool planet = static_cast<double>(r) <= m_planet_rate * 100 + 1e-9;
    Outcome outcome = draw_outcome(planet, tx);
    // If the write fails, no roll starts and the screen stays in its phase, so a find that was not
    // saved is never shown.
    if (!tx.commit()) return;
    set_phase(m_phase == Phase::Choosing ? Phase::Rolling : Phase::RollingAgain);
    start(roll(std::move(outcome)));
}

// Reads and writes go through tx, so the draw sees the point already spent and is saved together
// with it. A planet roll that picks nothing still returns is_planet with an empty planet, which
// show_planet turns into the nothing-left card.
ExploreScreen::Outcome ExploreScreen::draw_outcome(bool planet, TableCommit& tx) {
    Outcome o;
    o.is_planet = planet;
    if (planet) {
        auto planets = tx.read<Planet>();
        PlayerRecord player = m_parts.ledger.player(tx);
        const PlanetDraw d = draw_planet(planets, player, m_parts.random);
        if (d.changed) {
            m_parts.ledger.save_player(player, tx);
            tx.write(planets);
        }
        if (d.picked) o.planet = planets[*d.picked];
    } else {
        // The event is a row position in the Adventure table, not an id; show_event and
        // answer_event take the same position.
        o.event = draw_event(tx.read<Adventure>(), m_parts.random, recent_explorations(m_parts.ledger.player(tx)));
    }
    // Staged in the same commit as the spent point, so a stop during the animation still leaves
    // the event to be found by pending_event on the next visit. Both calls run for a planet too,
    // with an empty event.
    stage_pending_event(m_parts.ledger, tx, o.event);
    stage_recent_exploration(m_parts.ledger, tx, o.event);
    return o;
}

// The outcome is taken by value so that it lives in the coroutine across the waits, after explore
// has returned. Typing is stopped separately from kill_tweens because its tweens belong to
// m_typer, and its sound has to end as well.
engine::Task ExploreScreen::roll(Outcome outcome) {
    stop_typing();
    kill_tweens();
    slide_result(false);
    auto* t = create_tween();
    t->property(m_w.dock, Prop::Position, L::dock_hidden, quick_slide_seconds, engine::Ease::QuadIn);
    t->parallel().property(m_w.return_mine, Prop::Position, L::return_hidden, quick_slide_seconds, engine::Ease::QuadIn);
    // Waits for the longer slide: the card takes 0.2 seconds, the buttons 0.1.
    co_await wait(slide_seconds);
    m_w.result->visible = false;
    hide_replace_choice();

    engine::Random& random = m_parts.random;
    const double x = random.range_float(L::roll_area_min.x, L::roll_area_max.x);
    const double y = random.range_float(L::roll_area_min.y, L::roll_area_max.y);
    m_w.animation->position = {x, y};
    m_w.animation->visible = true;
    // The planet animation announces a planet, unless it was the last one shown.
    const bool planet_animation = outcome.is_planet && m_last_animation != planet_strip;
    // Three planets in a row play the planet, the event and again the planet animation, as the
    // second find sees the planet strip as the last one shown.
    m_last_animation = planet_animation ? planet_strip : event_strip;
    m_w.animation->restart(m_last_animation);
    m_parts.sound.play_sfx(planet_animation ? "ExplorePlanet" : "ExploreThing");
    co_await engine::next(m_w.animation->finished);

    m_w.animation->visible = false;
    // This phase still counts as rolling, so the card's buttons do nothing until the slide is over
    // and ShowingResult is set.
    set_phase(Phase::RevealingResult);
    m_w.result->visible = true;
    // Must come before slide_result, or it would stop the slide just started.
    kill_tweens();
    slide_result(true);
    if (outcome.is_planet) show_planet(outcome.planet);
    else show_event(outcome.event);
    co_await wait(slide_seconds);
    set_phase(Phase::ShowingResult);
}

// The close button, Escape and a press on the backdrop all lead here. Leaving the settled phase
// before the first wait makes a second press during the slide return at once. An unanswered event
// is dropped at this point, not when the slide ends.
engine::Task ExploreScreen::close_result() {
    if (!is_settled() || !m_w.result->visible) co_return;
    set_phase(Phase::ClosingResult);
    stop_typing();
    turn_away_event();
    m_parts.sound.play_sfx("EnterScene");
    kill_tweens();
    slide_result(false);
    co_await wait(slide_seconds);
    m_w.result->visible = false;
    m_w.replace->visible = false;
    hide_replace_choice();
    slide_buttons_in();
    set_phase(Phase::Choosing);
}

// --- showing outcomes ------------------------------------------------------------------------

void ExploreScreen::show_planet(const std::optional<Planet>& planet) {
    m_w.planet_section->visible = true;
    m_w.event_section->visible = false;
    m_w.name->position.y = L::planet_name_y;
    m_w.desc->position.y = L::planet_desc_y;
    m_w.desc->size.y = planet_desc_height;
    m_w.desc->visible_characters = -1;
    m_w.renew->visible = true;
    hide_replace_choice();
    m_event.reset();
    // reveal_ores checks only that some planet is on the card, so a video still under way for the
    // planet before has to be dropped here, or its reward would reveal this one.
    m_ad->cancel();
    m_planet = planet;
    if (!planet) {
        // Nothing left to find: no button may act on the planet shown before.
        m_w.title->text = "探索完毕";
        m_w.name->text = "已探索完全部星球";
        m_w.take->set_disabled(true);
        m_w.insight->set_disabled(true);
        m_w.replace->visible = false;
        place_planet_actions(m_w);
        return;
    }
    const engine::Atlas& photos = m_parts.art.photo_frames;
    m_revealed = false;
    m_w.title->text = "发现新星球！";
    m_w.name->text = planet->planet_name;
    m_w.desc->set_bbcode(planet->desc);
    m_w.photo->texture = photos.frame("planet", planet->planet_texture);
    m_w.ore_type->set_bbcode(centred("未知矿物"));
    m_w.insight->set_disabled(false);
    m_w.insight->focusable = true;
    m_w.mini_planet->texture = photos.frame("little_planet", planet->planet_texture);
    m_w.planet_level->texture = photos.frame("planet_level", unknown_level_frame);
    // At the limit a find can only take the place of a held planet.
    const bool at_limit = at_planet_limit(m_parts.ledger.player());
    m_w.take->visible = true;
    m_w.take->set_disabled(at_limit);
    m_w.replace->visible = at_limit;
    m_w.gas_hint->visible = m_parts.ledger.player().gas < planet_gas_price;
    // Runs after the visibility of the replace button and the gas hint is settled, because the row
    // is laid out by what is shown.
    place_planet_actions(m_w);
    m_w.min_planet_icon->texture = photos.frame("little_planet", planet->planet_texture);
}

void ExploreScreen::show_event(std::optional<std::size_t> position) {
    m_w.planet_section->visible = false;
    m_w.event_section->visible = true;
    m_w.renew->visible = false;
    for (engine::Button* b : m_w.choices) {
        b->visible = false;
        // Cleared without a signal, so that on_choice does not run for a change the player did not
        // make.
        b->set_pressed_no_signal(false);
    }
    m_w.name->position.y = L::event_name_y;
    m_w.desc->position.y = L::event_desc_y;
    m_w.desc->size.y = event_desc_height;
    m_planet.reset();
    m_ad->cancel();
    m_answered = false;
    m_event.reset();
    const auto events = m_parts.tables.read<Adventure>();
    // m_event is set only past this check, so later code can use it as a valid row. With no event
    // it stays empty, and neither on_choice nor turn_away_event does anything.
    if (!position || *position >= events.size()) {
        show_no_event();
        return;
    }
    const Adventure& e = events[*position];
    m_event = position;
    m_w.title->text = "遭遇新事件！";
    m_w.thing_icon->visible = true;
    m_w.thing_icon->texture = m_parts.art.photo_frames.frame("thing_icon", e.adventure_icon);
    m_w.name->text = e.adventure_name;
    m_w.desc->set_bbcode(e.adventure_desc);
    // A trade shows what it takes and gives before it is pressed.
    std::array<std::string, 3> labels = e.adventure_choice;
    const double output = base_output_per_second(m_parts.tables);
    for (std::size_t k = 0; k < 3; ++k) {
        const std::string trade = trade_text(m_parts.ledger, choice_terms(e, static_cast<int>(k), m_reward_factor, output));
        if (!trade.empty()) labels[k] += "  " + trade;
    }
    // The choices appear when the text has been typed out. The labels are captured by value
    // because the callback runs long after this method and its local table copy are gone.
    type_out(0, m_w.desc->total_characters(), [this, labels] {
        for (std::size_t k = 0; k < 3; ++k) {
            m_w.choices[k]->text = labels[k];
            m_w.choices[k]->visible = true;
        }
    });
}

void ExploreScreen::show_no_event() {
    // Every event is done or waits on another: say so, offer nothing to answer.
    m_parts.log.line("explore: no event is available");
    m_w.title->text = "星海寂静";
    m_w.thing_icon->visible = false;
    m_w.name->text = "暂无可遭遇的事件";
    m_w.desc->set_bbcode(centred("这片星域已经没有新的事件了，去别处看看吧。"));
    m_w.desc->visible_characters = -1;
    m_w.renew->visible = true;
}

// Shows characters from `from` to `to` over a fixed 2 seconds, whatever the length: 80 to 120 adds
// 20 characters a second. At the end the count becomes -1, which shows the whole text, and `then`
// runs last, with typing already marked as over. A typing still under way is stopped first, so two
// never drive the same label.
void ExploreScreen::type_out(int from, int to, std::function<void()> then) {
    stop_typing();
    m_typing = true;
    m_parts.sound.play_sfx("InputText");
    m_w.desc->visible_characters = from;
    auto* t = m_typer->create_tween();
    t->value(from, to, type_seconds, [this](double v) { m_w.desc->visible_characters = static_cast<int>(std::floor(v)); });
    t->callback([this, then = std::move(then)] {
        m_typing = false;
        m_w.desc->visible_characters = -1;
        m_parts.sound.stop_sfx("InputText");
        if (then) then();
    });
}

// Shows the full text at once but does not run the `then` of type_out, so choices or a renew
// button that were waiting for the text stay hidden. Does nothing when no typing is under way.
void ExploreScreen::stop_typing() {
    if (!m_typing) return;
    m_typer->kill_tweens();
    m_typing = false;
    m_w.desc->visible_characters = -1;
    m_parts.sound.stop_sfx("InputText");
}

// --- answering and claiming ----------------------------------------------------------------

void ExploreScreen::on_choice(int choice) {
    engine::Button* b = m_w.choices[static_cast<std::size_t>(choice)];
    if (!m_event || m_answered || !result_takes_presses() || !b->is_pressed()) return;
    // Set before the answer is worked out, so no second press can answer the same event; it is
    // taken back only when the player could not pay.
    m_answered = true;
    for (engine::Button* c : m_w.choices) c->visible = false;
    const auto answer = answer_event(m_parts.tables, m_parts.ledger, m_parts.log, *m_event, choice, m_reward_factor);
    // Released so that the same choice can be pressed again if the cost was not met.
    b->set_pressed_no_signal(false);
    if (answer && answer->short_of_cost) {
        // Nothing was taken: the event waits for another choice.
        m_answered = false;
        for (engine::Button* c : m_w.choices) c->visible = true;
        m_parts.events.toast.emit(currency_name(answer->cost_currency) + "不足");
        return;
    }
    // Without an answer the event still counts as answered: the choices stay hidden and the player
    // can go on with another exploration.
    if (!answer) {
        m_w.renew->visible = true;
        return;
    }
    // The length before the outcome is added is where typing starts, so the description already
    // read stays visible and only the new part is typed.
    const int before = m_w.desc->total_characters();
    m_w.desc->set_bbcode(m_w.desc->bbcode() + answer->outcome);
    const int after = m_w.desc->total_characters();
    if (answer->paid) m_parts.events.send_reward_msg.emit(answer->currency, answer->amount);
    type_out(before, after, [this] { m_w.renew->visible = true; });
}

// Called by close_result and close. A program that stops without either leaves the event pending,
// and the next visit shows it again.
void ExploreScreen::turn_away_event() {
    // The player closed the result or left with the event unanswered: it waits no longer.
    if (m_event && !m_answered) drop_pending_event(m_parts.ledger);
}

// take_planet checks the claim again against the tables, whatever the button's state was when the
// card appeared. In each case but Done the card stays up and the player can still act. Only a
// completed claim fills `taken` for the new view and leaves the screen.
void ExploreScreen::on_take() {
    if (!acts_on_planet()) return;
    Planet taken;
    switch (take_planet(m_parts.tables, m_parts.ledger, *m_planet, taken)) {
        case ClaimResult::NoGas:
            m_parts.events.toast.emit("瓦斯不足");
            return;
        case ClaimResult::AtLimit:
            m_parts.log.line("explore: the planet limit is reached; only a replacement can take this planet");
            return;
        case ClaimResult::Unavailable:
            m_parts.log.line("explore: planet " + std::to_string(m_planet->planet_id) + " is no longer on offer");
            return;
        case ClaimResult::NotSaved:
            return;
        case ClaimResult::Done:
            break;
    }
    m_parts.events.toast.emit("已解锁新星球图鉴！");
    add_planet_view(taken);
    close();
}

void ExploreScreen::on_replace_pressed() {
    if (!acts_on_planet()) return;
    m_w.picker->refill();
}

void ExploreScreen::hide_replace_choice() {
    m_w.picker->visible = false;
    m_w.warning->visible = false;
}

void ExploreScreen::on_ensure_replace() {
    if (!acts_on_planet()) return;
    const int given_up = m_w.picker->chosen_planet();
    if (given_up < 0) {
        m_parts.events.toast.emit("请选择要替换的星球");
        return;
    }
    // The warning is worth showing only when the planet has built mines and the player can pay.
    // With mines but too little gas, replace_with goes first and reports the missing gas, so
    // nobody confirms a loss that cannot happen.
    const std::vector<LostMine> mines = built_mines_of(m_parts.tables, m_parts.ledger, given_up);
    if (mines.empty() || m_parts.ledger.player().gas < planet_gas_price) {
        replace_with(given_up);  // nothing to lose, or the gas toast comes first
        return;
    }
    std::string name;
    for (const Planet& p : m_parts.tables.read<Planet>())
        if (p.planet_id == given_up) name = p.planet_name;
    const double per_second = m_planet_output ? m_planet_output(given_up) : planet_base_output(m_parts.tables, given_up);
    m_w.picker->visible = false;
    m_w.warning->show_for(given_up, name, mines, per_second);
}

// Reached from the picker directly or through the warning's confirm button. The presence of a
// planet and the phase are checked again here, since time may have passed while the warning was
// up.
void ExploreScreen::replace_with(int given_up) {
    if (!acts_on_planet()) return;
    Planet taken;
    switch (replace_planet(m_parts.tables, m_parts.ledger, *m_planet, given_up, taken)) {
        case ClaimResult::NoGas:
            m_parts.events.toast.emit("瓦斯不足");
            return;
        case ClaimResult::AtLimit:
        case ClaimResult::Unavailable:
            m_parts.log.line("explore: planet " + std::to_string(m_planet->planet_id) + " cannot replace planet " +
                             std::to_string(given_up));
            return;
        case ClaimResult::NotSaved:
            return;
        case ClaimResult::Done:
            break;
    }
    m_parts.events.toast.emit("已解锁新星球图鉴！");
    // Sent only once the replacement is done, and before the view of the new planet is added.
    m_parts.events.queue_mineral.emit(given_up);
    add_planet_view(taken);
    close();
}

void ExploreScreen::on_insight_pressed() {
    if (!acts_on_planet() || m_revealed) return;
    // Disabled before the request, so a second press cannot ask for another video while one is
    // under way.
    m_w.insight->set_disabled(true);
    m_ad->request(insight_tag);
}

void ExploreScreen::reveal_ores() {
    if (!m_planet) return;
    m_revealed = true;
    // Levels count from 1 and frames from 0, so level 3 shows frame 2.
    m_w.planet_level->texture = m_parts.art.photo_frames.frame("planet_level", m_planet->planet_lv - 1);
    m_w.ore_type->set_bbcode(centred(revealed_ore_line(m_parts.tables, m_parts.ledger, m_parts.log, *m_planet)));
    m_w.insight->set_disabled(true);
    m_w.insight->focusable = false;
}

// The planet is already claimed by now, so a view that cannot be added is only logged and undoes
// nothing.
void ExploreScreen::add_planet_view(const Planet& planet) {
    if (!m_add_planet_view || !m_add_planet_view(planet))
        m_parts.log.line("explore: no main scene to show planet " + std::to_string(planet.planet_id) + " in");
}

void ExploreScreen::close() {
    if (m_phase == Phase::Closed) return;
    // Set first, so a second call, even from a listener of close_explore, returns at once and the
    // press handler cannot take the input guard again after it is released below.
    m_phase = Phase::Closed;
    stop_typing();
    turn_away_event();
    m_ad->cancel();
    m_guard.release();
    m_parts.events.close_explore.emit();
    // The screen goes at the end of the frame, so the lines after this may still use its members.
    queue_free();
    m_parts.sound.play_sfx("EnterScene");
    m_parts.sound.music().enter(MusicScene::Mining);
}

// --- frames ----------------------------------------------------------------------------------

void ExploreScreen::process(double dt) {
    if (!galaxy_turns()) return;
    // Rotation is in degrees: 0.07 radians a second is about 4 degrees, or one turn in roughly 90
    // seconds. Scaling by dt keeps that speed at any frame rate.
    m_w.galaxy->rotation += galaxy_radians_per_second * 180 / std::numbers::pi * dt;
    if (m_w.galaxy->rotation >= 360) m_w.galaxy->rotation -= 360;
}

// Clips to the screen's own rectangle, so parts resting off screen, such as the return button at x
// -260 or the content at y 1400, do not show outside it.
bool ExploreScreen::clip_rect(engine::Rect& out) const {
    out = global_rect();
    return true;
}

// Adds the screen's state to the base description. -1 stands for no planet or no event, since 0 is
// a valid event row.
void ExploreScreen::describe(nlohmann::json& out) const {
    engine::Control::describe(out);
    out["rolling"] = is_rolling();
    out["planet_rate"] = m_planet_rate;
    out["reward_factor"] = m_reward_factor;
    out["drawn_planet"] = m_planet ? m_planet->planet_id : -1;
    out["drawn_event"] = m_event ? static_cast<int>(*m_event) : -1;
    out["answered"] = m_answered;
    out["revealed"] = m_revealed;
    out["typing"] = m_typing;
    out["turning"] = galaxy_turns();
}

}  // namespace game
