/*
 * Runs one battle screen through preparation, fight and end card, with m_state deciding which
 * inputs count at any moment. prepare() reads the tables afresh and fills the card, the squad
 * slots and m_waves; start_battle() then slides the card away and starts the timers that hatch
 * fighters and send enemies. Actors report hits, deaths, shots and births through BattleEvents,
 * and those reports lower the nest's bar and the two head counts until enter_end() is reached.
 * Claiming or trying again leads back to prepare(), so the same screen object serves battle after
 * battle. The wiring is done once, in the constructor, and relies on the widgets that
 * build_battle_layout() returns.
 */
#include "battle/BattleScreen.h"

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "battle/BattleEvents.h"
#include "battle/BattleField.h"
#include "battle/BattleRewards.h"
#include "battle/Campaign.h"
#include "battle/DefeatAdvice.h"
#include "battle/Enemy.h"
#include "battle/FightTension.h"
#include "battle/Fighter.h"
#include "battle/Projectile.h"
#include "battle/Squad.h"
#include "battle/SquadSlot.h"
#include "core/AdService.h"
#include "core/ClickSound.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/NumberFormat.h"
#include "core/SoundManager.h"
#include "core/TableCommit.h"
#include "core/Tables.h"
#include "core/VideoResults.h"
#include "core/records/Battle.h"
#include "core/records/Enemy.h"
#include "core/records/Ore.h"
#include "core/records/Role.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Timer.h"
#include "engine/scene/Tween.h"

namespace game {

namespace {
namespace B = battle_layout;
using Prop = engine::Tween::Property;
using engine::Vec2;

// Used both to configure the egg's animation and to play it, so the two have to name the same
// strip.
constexpr const char* hatch_strip = "role_born";
constexpr double hatch_fps = 12;
constexpr double spread_x = 200, spread_y = 50;

// Plays the hatching at its place; the animation stays until the field is cleared.
engine::Task play_hatching(engine::AnimatedSprite& egg, BattleEvents& events, std::string name) {
    // The name is a parameter by value because this coroutine suspends while the strip plays, and
    // by then the string held by the event's sender may be gone.
    egg.play(hatch_strip);
    co_await engine::next(egg.finished);
    events.born_play_end.emit(name);
}
}  // namespace

// The layout has to be built before anything else here, since the ad handlers, wire() and
// prepare() all reach through the pointers in m_w.
BattleScreen::BattleScreen(const BattleParts& parts, BattleEvents& events, Factory make_star_map,
                           Factory make_squad_setup)
    : engine::Control("BattleScreen", {750, 1334}),
      m_parts(parts),
      m_events(events),
      m_make_star_map(std::move(make_star_map)),
      m_make_squad_setup(std::move(make_squad_setup)) {
    canvas_layer = 8;
    mouse_filter = MouseFilter::Stop;
    m_w = build_battle_layout(*this, parts, events);
    // A video can end long after it was asked for, so the paying handler looks at the state again
    // and claims double only while the victory card's battle is still unclaimed. The first handler
    // just gives the button back. The request for doubled eggs below follows the same pattern with
    // the Lost state.
    m_reward_ad = std::make_unique<AdRequest>(parts.ads, *this, AdRequest::Handlers{
        [this] { m_w.double_reward->set_disabled(false); },
        [this] {
            if (m_state == BattleState::Won) claim(2);
        },
        {},
    });
    m_worm_ad = std::make_unique<AdRequest>(parts.ads, *this, AdRequest::Handlers{
        [this] { m_w.double_worm->set_disabled(false); },
        [this] {
            if (m_state == BattleState::Lost) try_again(true);
        },
        {},
    });
    press_button_sfx(parts.sound, *this);
    wire();
    prepare();
    hear_battle();
}

BattleScreen::~BattleScreen() = default;

void BattleScreen::wire() {
    m_w.start->pressed.connect(life(), [this] { start_battle(); });
    m_w.revoke->pressed.connect(life(), [this] {
        // Giving up takes the ordinary road to defeat, so the card, the sounds and the events are
        // the same as when the last fighter falls.
        if (m_state == BattleState::Fighting) enter_end(BattleState::Lost);
    });
    m_w.speed->pressed.connect(life(), [this] { set_fast(!m_fast); });
    m_w.settings->pressed.connect(life(), [this] { open_settings(); });
    m_w.return_sign->pressed.connect(life(), [this] { return_to_star_map(); });
    m_w.single_reward->pressed.connect(life(), [this] { claim(1); });
    m_w.double_reward->pressed.connect(life(), [this] {
        // One press means one request: the button is disabled at once, and a press while a video
        // is still awaited is dropped.
        if (m_state != BattleState::Won || m_reward_ad->awaiting()) return;
        m_w.double_reward->set_disabled(true);
        m_reward_ad->request(double_reward_tag);
    });
    m_w.next_battle->pressed.connect(life(), [this] { try_again(false); });
    m_w.double_worm->pressed.connect(life(), [this] {
        if (m_state != BattleState::Lost || m_worm_ad->awaiting()) return;
        m_w.double_worm->set_disabled(true);
        m_worm_ad->request(double_worm_tag);
    });
    // Escape does what the control in view would: the victory card's claim, the defeat card's
    // continue, in preparation the way back to the star map. A fight has nothing to close.
    on_back = [this] {
        if (m_state == BattleState::Won) m_w.single_reward->activate();
        else if (m_state == BattleState::Lost) m_w.next_battle->activate();
        else if (m_state == BattleState::Preparing) m_w.return_sign->activate();
    };
    // Each slot's timer hatches from that same slot, so index i means one thing throughout.
    for (std::size_t i = 0; i < m_w.slots.size(); ++i)
        m_w.slots[i]->timer().timeout.connect(life(), [this, i] { hatch(i); });
    // Here k is a position in m_waves, not an enemy group of the battle record; the two differ as
    // soon as a group is left out.
    for (std::size_t k = 0; k < m_w.enemy_timers.size(); ++k)
        m_w.enemy_timers[k]->timeout.connect(life(), [this, k] { send_enemy(k); });
}

void BattleScreen::hear_battle() {
    auto& ev = m_events;
    ev.battle_dead.connect(life(), [this](const engine::NodeRef& body) { on_dead(body); });
    ev.hit.connect(life(), [this](const engine::NodeRef& body, double power) { on_hit(body, power); });
    ev.spawner_bullet.connect(life(), [this](int type, Vec2 dir, Vec2 at, double power) { on_bullet(type, dir, at, power); });
    ev.worm_born.connect(life(), [this](const std::string& name, Vec2 at) { on_worm_born(name, at); });
    // This one arrives on the common event bus, not on the battle's own. Preparing again rereads
    // the roles, which brings a changed squad into the slots.
    m_parts.events.close_battle_settings.connect(life(), [this] {
        // The setup screen opens only over a battle in preparation.
        if (m_state == BattleState::Preparing) prepare();
    });
}

// --- preparation ------------------------------------------------------------------------

void BattleScreen::prepare() {
    // Pending videos are dropped before the state changes, because their reward belongs to the end
    // card that is being left.
    m_reward_ad->cancel();
    m_worm_ad->cancel();
    m_battle_id = -1;
    // Malformed records are skipped, as the star map skips them.
    const Campaign campaign = Campaign::load(m_parts.tables);
    const std::vector<Battle>& battles = campaign.battles;
    const auto enemies = m_parts.tables.read<Enemy>();
    // A negative id means there is no battle left to fight. The card then still shows the last
    // battle of the table, but with the over tip in place of the start button, and start_battle()
    // refuses as well.
    m_battle_id = campaign.current_battle_id();
    m_w.over_tip->visible = m_battle_id < 0;
    m_w.start->visible = m_battle_id >= 0;
    slide_card(m_w.reward_dialog, false);
    slide_card(m_w.fail_dialog, false);
    // show_enemies() appends to m_waves, so the previous battle's groups must be gone first.
    m_waves.clear();
    build_squad_slots(m_parts.tables.read<Role>());
    m_state = BattleState::Preparing;
    enter_preparing();
    if (battles.empty()) {
        m_parts.log.line("battle: the battle table holds no battle");
        return;
    }
    const Battle& b = m_battle_id >= 0 ? battles[static_cast<std::size_t>(m_battle_id)] : battles.back();
    m_w.base_bar->max_value = std::max(0.0, b.base_flood);
    m_w.base_bar->value = m_w.base_bar->max_value;
    m_enemy_total = 0;
    // Negative counts add nothing: groups of 5, -1, 3 and 0 give a total of 8.
    for (int n : b.enemy_num) m_enemy_total += std::max(0, n);
    m_enemies_left = m_enemy_total;
    show_left_enemies();
    show_rewards(b);
    m_w.battle_name->text = "星图 " + b.battle_name;
    show_enemies(b, enemies);
    // Has to follow show_enemies(), as the number of waves is the number of enemy rows the loot is
    // placed under.
    place_preparation(m_w, m_waves.size());
}

// Fills the slots from the front with the chosen squad and empties the rest. m_fighters_left
// becomes the sum of the eggs in the filled slots, so it counts fighters that have yet to hatch:
// slots with 3 and 4 eggs give 7. With no squad at all the start button is disabled and the
// selection tip plays instead.
void BattleScreen::build_squad_slots(const std::vector<Role>& roles) {
    const std::vector<int> squad = squad_of(roles);
    m_fighters_left = 0;
    for (std::size_t i = 0; i < m_w.slots.size(); ++i) {
        SquadSlot& slot = *m_w.slots[i];
        if (i >= squad.size()) {
            slot.empty();
            continue;
        }
        const int id = squad[i];
        // The doubling flag outlives this call: a second prepare(), for instance after the squad
        // setup closes, fills the slots doubled again. try_again() sets it and claim() clears it.
        slot.fill(id, roles[static_cast<std::size_t>(id)], m_egg_doubling);
        m_fighters_left += slot.eggs_left();
    }
    const bool any = !squad.empty();
    m_w.start->set_disabled(!any);
    m_w.select_tip->visible = !any;
    engine::AnimatedSprite* tip = m_w.select_tip_anima;
    if (any) tip->stop();
    else tip->play("select_tip");
}

// Fills the victory card and the preparation card's loot from the same record, so both promise the
// same amounts. The figures are those of a single claim.
void BattleScreen::show_rewards(const Battle& b) {
    for (std::size_t k = 0; k < b.reward_id.size(); ++k) {
        // Currency ids start at 1 and icon frames at 0, so id 3 takes frame 2.
        const int id = b.reward_id[k];
        const bool known = id >= 1 && id <= currency_count;
        // A slot without a currency shows nothing at all.
        const auto icon = known ? m_parts.art.photo_frames.frame("currency_icon", id - 1) : nullptr;
        const std::string amount = known ? two_decimal(b.reward_num[k]) : "";
        m_w.reward_icons[k]->texture = icon;
        m_w.reward_nums[k]->text = amount;
        m_w.reward_names[k]->text = known ? currency_name(id) : "";
        m_w.gift_types[k]->texture = icon;
        m_w.gift_descs[k]->text = known ? currency_name(id) : "";
        m_w.gift_nums[k]->text = known ? "x" + amount : "";
        m_w.gift_wells[k]->visible = known;
    }
}

// Shows the groups that have a positive count and a known enemy, and queues each as a wave. Rows,
// waves and timers are packed without gaps: if only groups 0 and 2 are present, they become waves
// 0 and 1, stand at y 140 and 230, and use timers 0 and 1.
void BattleScreen::show_enemies(const Battle& b, const std::vector<Enemy>& enemies) {
    for (std::size_t g = 0; g < b.enemy_num.size(); ++g) {
        const int id = b.enemy_id[g];
        const bool known = id >= 0 && static_cast<std::size_t>(id) < enemies.size();
        if (b.enemy_num[g] <= 0 || !known) {
            m_w.enemy_reviews[g]->visible = false;
            continue;
        }
        const Enemy& e = enemies[static_cast<std::size_t>(id)];
        // Pushed before the row and the timer are set, since both take their index from
        // m_waves.size() - 1.
        m_waves.push_back({id, b.enemy_num[g]});
        // Present groups stand one under the other, whatever their numbers.
        m_w.enemy_reviews[g]->visible = true;
        m_w.enemy_reviews[g]->position.y = B::review_top + B::review_step * static_cast<double>(m_waves.size() - 1);
        m_w.enemy_types[g]->texture = m_parts.art.battle_frames.frame("role_type", e.enemy_type);
        m_w.enemy_photos[g]->texture = m_parts.art.battle_frames.frame(e.idle_anima, 0);
        m_w.enemy_descs[g]->text = e.enemy_name + " x" + std::to_string(b.enemy_num[g]);
        // An output time of zero or less falls back to one second between enemies.
        m_w.enemy_timers[m_waves.size() - 1]->set_wait_time(e.output_time > 0 ? e.output_time : 1);
    }
}

// Puts the screen into its resting state whatever came before: timers stopped, field emptied,
// speed back to normal. The three moving parts are set to their hidden places first so that the
// slide always starts from outside the view.
void BattleScreen::enter_preparing() {
    stop_timers();
    m_w.field->clear();
    m_w.settings->position = B::settings_hidden;
    m_w.return_sign->position = B::return_hidden;
    m_w.desc->position = B::desc_hidden;
    m_parts.events.after_end_battle.emit();
    m_w.revoke->visible = false;
    m_w.speed->visible = false;
    time_scale = 1;
    m_w.reward_dialog->visible = false;
    m_w.fail_dialog->visible = false;
    m_w.desc->visible = true;
    move_preparation(true);
}

engine::Tween* BattleScreen::move_preparation(bool in) {
    // Earlier slides of this screen are ended first, or two tweens would pull the same parts
    // towards different places.
    kill_tweens();
    auto* t = create_tween();
    const engine::Ease ease = in ? engine::Ease::QuadOut : engine::Ease::QuadIn;
    t->property(m_w.settings, Prop::Position, in ? B::settings_shown : B::settings_hidden, B::slide_seconds, ease);
    t->parallel().property(m_w.return_sign, Prop::Position, in ? B::return_shown : B::return_hidden, B::slide_seconds, ease);
    t->parallel().property(m_w.desc, Prop::Position, in ? B::desc_shown : B::desc_hidden, B::slide_seconds, ease);
    const Vec2 view = in ? B::preparation_view : B::battle_view;
    // Only the height is animated, between 666 and 564; both views share x 375.
    t->parallel().value(m_w.camera->offset().y, view.y, B::camera_seconds,
                        [cam = m_w.camera, view](double y) { cam->set_offset({view.x, y}); }, engine::Ease::QuadInOut);
    return t;
}

// --- the fight --------------------------------------------------------------------------

void BattleScreen::start_battle() {
    if (m_state != BattleState::Preparing || m_battle_id < 0 || m_w.start->is_disabled()) return;
    m_parts.sound.play_sfx("EnterScene");
    m_parts.events.start_battle.emit();
    // Set before the coroutine starts: enter_fighting() checks for this state after its wait, and
    // a second press of start is refused from here on.
    m_state = BattleState::Fighting;
    // Kept as the full strength against which follow_tension() measures the losses.
    m_fighters_at_start = m_fighters_left;
    start(enter_fighting());
}

engine::Task BattleScreen::enter_fighting() {
    m_parts.sound.music().enter(MusicScene::Battle);
    engine::Tween* t = move_preparation(false);
    co_await engine::next(t->finished);
    // The slide takes time, so the state is checked again before any timer is started.
    if (m_state != BattleState::Fighting) co_return;
    m_w.desc->visible = false;
    m_w.reward_dialog->visible = false;
    m_w.fail_dialog->visible = false;
    m_w.revoke->visible = true;
    m_w.speed->visible = true;
    // The chosen speed is remembered between fights while time_scale is put back to 1 after each,
    // so it has to be applied anew. The slide before this point runs at normal pace.
    set_fast(m_fast);
    for (SquadSlot* slot : m_w.slots)
        if (slot->role_id() >= 0) slot->timer().start();
    // One timer per wave; the timers beyond m_waves.size() stay stopped.
    for (std::size_t k = 0; k < m_waves.size(); ++k) m_w.enemy_timers[k]->start();
}

// Ends the fight for both outcomes. The state changes before the events go out, so hits, deaths
// and timeouts that arrive from here on no longer count.
void BattleScreen::enter_end(BattleState end) {
    const bool won = end == BattleState::Won;
    m_state = end;
    auto& sound = m_parts.sound;
    sound.play_sfx(won ? "BattleWin" : "BattleFail");
    sound.music().enter(MusicScene::Mining);
    m_parts.events.battle_over.emit(won ? 1 : 0);
    m_events.end_battle.emit();
    m_w.desc->visible = false;
    m_w.revoke->visible = false;
    m_w.speed->visible = false;
    time_scale = 1;
    if (won) {
        show_rout();
    } else {
        m_w.fail_hint->text =
            "提示：" + defeat_advice(m_parts.tables.read<Role>(), m_parts.tables.read<Ore>(), m_parts.ledger.player());
    }
    engine::Panel* shown = won ? m_w.reward_dialog : m_w.fail_dialog;
    (won ? m_w.fail_dialog : m_w.reward_dialog)->visible = false;
    // An earlier ad request may have left its button disabled, so all four are enabled again each
    // time a card is shown.
    m_w.single_reward->set_disabled(false);
    m_w.double_reward->set_disabled(false);
    m_w.next_battle->set_disabled(false);
    m_w.double_worm->set_disabled(false);
    slide_card(shown, true);
    stop_timers();
}

void BattleScreen::stop_timers() {
    for (SquadSlot* slot : m_w.slots) slot->timer().stop();
    for (engine::Timer* t : m_w.enemy_timers) t->stop();
}

void BattleScreen::hatch(std::size_t i) {
    if (m_state != BattleState::Fighting) return;
    SquadSlot& slot = *m_w.slots[i];
    // Without an egg to take, the timeout does nothing.
    if (!slot.take_egg()) return;
    const auto roles = m_parts.tables.read<Role>();
    const int id = slot.role_id();
    if (id < 0 || static_cast<std::size_t>(id) >= roles.size()) {
        m_parts.log.line("battle: unit " + std::to_string(id) + " is not in role.json; its egg is lost");
        return;
    }
    auto& rnd = m_parts.random;
    const double dx = static_cast<double>(rnd.range_int(-200, 200));
    const double dy = static_cast<double>(rnd.range_int(-50, 50));
    BattleField& f = *m_w.field;
    auto* fighter = f.items().add<Fighter>(m_parts, f, "Fighter" + std::to_string(m_next_actor++), id,
                                           roles[static_cast<std::size_t>(id)]);
    // Fighters appear up to 200 to either side of the spawner and 50 above or below it, so that
    // they don't stack on one point.
    fighter->begin(f.role_spawner_node().position + Vec2{dx, dy});
}

// Sends one enemy of wave k per timeout. A wave of 3 sends on the first three timeouts, and the
// fourth finds none left and stops the timer.
void BattleScreen::send_enemy(std::size_t k) {
    if (m_state != BattleState::Fighting || k >= m_waves.size()) return;
    Wave& wave = m_waves[k];
    if (wave.left <= 0) {
        m_w.enemy_timers[k]->stop();
        return;
    }
    const auto enemies = m_parts.tables.read<Enemy>();
    if (wave.enemy_id < 0 || static_cast<std::size_t>(wave.enemy_id) >= enemies.size()) {
        m_w.enemy_timers[k]->stop();
        return;
    }
    // Only the wave's own stock shrinks here; m_enemies_left drops when an enemy dies, not when it
    // enters.
    --wave.left;
    auto& rnd = m_parts.random;
    const double dx = rnd.range_float(-spread_x, spread_x);
    const double dy = rnd.range_float(-spread_y, spread_y);
    BattleField& f = *m_w.field;
    auto* enemy = f.items().add<EnemyActor>(m_parts, f, "Enemy" + std::to_string(m_next_actor++), wave.enemy_id,
                                            enemies[static_cast<std::size_t>(wave.enemy_id)]);
    enemy->begin(f.enemy_spawner_node().position + Vec2{dx, dy});
}

// Outside a fight this records the choice and its label but leaves the pace at normal.
void BattleScreen::set_fast(bool fast) {
    m_fast = fast;
    m_w.speed->text = speed_text(fast);
    // Only the fight itself runs fast; the cards and the way back keep their pace.
    time_scale = fast && m_state == BattleState::Fighting ? 2 : 1;
}

void BattleScreen::on_hit(const engine::NodeRef& body, double power) {
    if (m_state != BattleState::Fighting) return;
    // Numbers are drawn for actors that stand directly in the field's items. The nest is not
    // handled here but below, where its bar is lowered too.
    if (const engine::Node* hit = body.get(); hit && hit->parent() == &m_w.field->items())
        m_w.field->damage_numbers().show(hit->position, power, hit->is_in_group("role"));
    if (!body.is(&m_w.field->base())) return;
    m_w.field->damage_numbers().show(m_w.field->base().position, power, false);
    engine::ProgressBar& bar = *m_w.base_bar;
    if (bar.value <= 0) return;
    // Clamped at zero: a blow of 15 against a remaining 10 leaves 0, not -5, and wins the battle.
    bar.value = std::max(0.0, bar.value - power);
    if (bar.value <= 0) {
        enter_end(BattleState::Won);
        return;
    }
    follow_tension();
}

// Counts the fallen. Losing every fighter loses the battle, while killing every enemy does not win
// it; that takes the nest's fall in on_hit().
void BattleScreen::on_dead(const engine::NodeRef& body_ref) {
    engine::Node* body = body_ref.get();
    if (!body || body->parent() != &m_w.field->items()) return;
    // The fallen lie beneath the living.
    m_w.field->items().move_child(body, 0);
    // Tested after the move above, so a body that falls once the fight is over is still laid
    // beneath the others but changes no count.
    if (m_state != BattleState::Fighting) return;
    if (body->is_in_group("enemy") && m_enemies_left > 0) {
        --m_enemies_left;
        show_left_enemies();
    }
    if (body->is_in_group("role") && m_fighters_left > 0) {
        --m_fighters_left;
        // Unhatched eggs are part of the count, so zero means that no fighter is standing and none
        // is still to come.
        if (m_fighters_left == 0) enter_end(BattleState::Lost);
    }
    // enter_end() may just have run, and then the tension no longer matters.
    if (m_state == BattleState::Fighting) follow_tension();
}

void BattleScreen::follow_tension() {
    const engine::ProgressBar& nest = *m_w.base_bar;
    // A nest with no strength to begin with counts as whole, which also avoids dividing by zero.
    // Otherwise 50 left of 200 gives 0.25.
    const double nest_share = nest.max_value > 0.0 ? nest.value / nest.max_value : 1.0;
    const bool close = fight_is_close({m_fighters_left, m_fighters_at_start}, {m_enemies_left, m_enemy_total}, nest_share);
    m_parts.sound.set_layer(kCloseFightLayer, close ? 1.0 : 0.0);
}

void BattleScreen::on_bullet(int type, Vec2 direction, Vec2 at, double power) {
    BattleField& f = *m_w.field;
    auto* shot = f.bullets().add<Projectile>(m_parts, f, type, direction, power);
    // The position is converted into the field's own coordinates before the shot starts.
    shot->begin(f.to_local(at));
}

void BattleScreen::on_worm_born(const std::string& name, Vec2 at) {
    auto* egg = m_w.field->born().add<engine::AnimatedSprite>("Hatch" + name, &m_parts.art.battle_frames);
    egg->position = at;
    egg->configure(hatch_strip, hatch_fps, engine::Playback::Once);
    // The coroutine is started on the egg itself, the node it refers to while it waits for the
    // strip to end.
    egg->start(play_hatching(*egg, m_events, name));
}

void BattleScreen::show_left_enemies() {
    m_w.left_enemies->text = std::to_string(m_enemies_left) + "/" + std::to_string(m_enemy_total);
}

void BattleScreen::show_rout() {
    // The survivors flee once the nest falls: none are left on the field, and the card says how many ran.
    const int fled = m_enemies_left;
    m_w.left_enemies->text = "0/" + std::to_string(m_enemy_total);
    m_w.win_reason->text = fled > 0 ? "敌方巢穴被摧毁，余下" + std::to_string(fled) + "名敌军四散溃逃"
                                    : "敌方巢穴被摧毁，来犯之敌尽数歼灭";
}

// --- end cards and leaving ----------------------------------------------------------------

void BattleScreen::claim(double factor) {
    // Only a won battle pays, and only once: the payout prepares the next battle.
    if (m_state != BattleState::Won || m_battle_id < 0) return;
    // Doubled eggs last until the battle they were given for is won.
    m_egg_doubling = false;
    // The done mark, the rewards and the video count share one transaction, so they are stored
    // together or not at all.
    TableCommit tx(m_parts.tables);
    bool paid = pay_battle_rewards(tx, m_parts.ledger, m_parts.log, m_battle_id, factor);
    // The doubled claim's video counts with the rewards it doubled.
    if (paid) m_parts.videos.stage_count(tx);
    paid = paid && tx.commit();
    if (!paid) m_parts.events.toast.emit("奖励领取失败");
    // Comes after the commit because it reads the tables again to find the battle to show. It also
    // runs when the claim failed, so the player is never left on a dead card.
    prepare();
}

// Nothing is written to the tables on a defeat; only the doubling flag differs between the two
// ways to continue.
void BattleScreen::try_again(bool doubled_eggs) {
    if (m_state != BattleState::Lost) return;
    m_egg_doubling = doubled_eggs;
    prepare();
}

void BattleScreen::open_settings() {
    if (m_state != BattleState::Preparing) return;
    m_parts.sound.play_sfx("EnterScene");
    if (!m_make_squad_setup || !parent()) {
        m_parts.log.line("battle: the squad setup screen is not in this build");
        return;
    }
    // The setup becomes a sibling of this screen, which stays in place and in preparation beneath
    // it.
    if (auto setup = m_make_squad_setup()) parent()->add_child(std::move(setup));
}

void BattleScreen::return_to_star_map() {
    // Once the screen is queued for deletion a second press is ignored, so no second map is added.
    if (m_state != BattleState::Preparing || is_queued_for_deletion()) return;
    if (m_make_star_map && parent()) {
        if (auto map = m_make_star_map()) parent()->add_child(std::move(map));
    } else {
        // Without a star map the way back leads to the mines.
        m_parts.events.close_battle.emit();
    }
    queue_free();
    m_parts.sound.play_sfx("EnterScene");
}

// Moves an end card between its place in view and y 1400, below the 1334 high screen. Sliding in
// always starts from the hidden place, whatever an earlier slide left behind; sliding out starts
// from wherever the card is.
void BattleScreen::slide_card(engine::Control* card, bool in) {
    auto* t = card->create_tween();
    if (in) {
        card->visible = true;
        card->position = B::card_hidden;
        t->property(card, Prop::Position, B::card_shown, B::slide_seconds, engine::Ease::QuadOut);
        return;
    }
    t->property(card, Prop::Position, B::card_hidden, B::slide_seconds, engine::Ease::QuadIn);
}

void BattleScreen::on_exit_tree() {
    // Leaving in the middle of a fight hands the music and the currency bar back.
    if (m_state != BattleState::Fighting) return;
    m_parts.sound.music().enter(MusicScene::Mining);
    m_parts.events.after_end_battle.emit();
}

void BattleScreen::describe(nlohmann::json& out) const {
    Control::describe(out);
    out["state"] = static_cast<int>(m_state);
    out["battle_id"] = m_battle_id;
    out["fighters_left"] = m_fighters_left;
    out["enemies_left"] = m_enemies_left;
    out["egg_doubling"] = m_egg_doubling;
}

}  // namespace game
