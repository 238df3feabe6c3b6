/*
 * Turns presses on the squad setup screen into squad changes and redraws the screen from the
 * tables afterwards. A press handler checks the guard flags and calls a squad function. For an
 * unlock, an evolution or a deploy change that succeeds, it then starts a card animation, which
 * ends in show_details(), where the role is read again and the card redrawn. m_selected ties the
 * card, the roster and the handlers to one role index, and m_squad maps slot numbers to role
 * indices. Balance changes arrive separately through on_currency(), which must not undo a button
 * state that a running evolution has set.
 */
#include "battle/BattleSettings.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "battle/BattleEvents.h"
#include "battle/RoleEntry.h"
#include "battle/Roster.h"
#include "battle/Squad.h"
#include "battle/SquadActions.h"
#include "battle/UnitStats.h"
#include "core/ClickSound.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/NumberFormat.h"
#include "core/Preferences.h"
#include "core/RunState.h"
#include "core/SoundManager.h"
#include "core/Tables.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Tween.h"

namespace game {

namespace {
namespace SL = battle_settings_layout;
// The percentage is fixed text, while stat_text() multiplies by evolution_bonus, so a change to
// that constant has to be made here too.
constexpr const char* bonus_suffix = "[color=#6abe30] (+50%)[/color]";

// Raised values carry colour markup, so the result has to go to a rich text through set_bbcode().
// With whole set, the raised value is rounded down before formatting: at a factor of 1.5, 5 gives
// 7.5 and shows as 7. Without a bonus, whole has no effect.
std::string stat_text(double value, bool bonus, bool whole = false) {
    if (!bonus) return two_decimal(value);
    const double v = value * evolution_bonus;
    return two_decimal(whole ? std::floor(v) : v) + bonus_suffix;
}
}  // namespace

BattleSettings::BattleSettings(const BattleParts& parts, BattleEvents& events)
    : engine::Control("BattleSettings", {750, 1334}), m_parts(parts), m_events(events) {
    // The ledger formats the balance texts, so a change in its display means writing them all
    // again.
    parts.ledger.on_display_change(life(), [this] { refresh_balances(); });
    // Over the battle screen and its squad slots.
    canvas_layer = 9;
    mouse_filter = MouseFilter::Stop;
    m_w = build_battle_settings_layout(*this, {parts.art, parts.preferences, parts.ledger, parts.state});
    // Has to exist before build_roster(), because the first show_details() there already calls
    // stop_tasks() on it.
    m_card_tasks = add<engine::Node>("CardTasks");
    build_squad_slots();
    build_roster();
    refresh_balances();
    wire();
    press_button_sfx(parts.sound, *this);
    // The layout leaves the button at its hidden position, and this brings it into view once
    // everything else is built.
    create_tween()->property(m_w.return_battle, engine::Tween::Property::Position, SL::return_shown, slide_seconds,
                             engine::Ease::QuadOut);
}

void BattleSettings::wire() {
    m_w.unlock->pressed.connect(life(), [this] { on_unlock(); });
    m_w.up_level->pressed.connect(life(), [this] { on_evolve(); });
    m_w.go->pressed.connect(life(), [this] { on_go(); });
    m_w.return_battle->pressed.connect(life(), [this] { close(); });
    // Back activates the return button instead of calling close(), so both ways out take the same
    // path.
    on_back = [this] { m_w.return_battle->activate(); };
    for (std::size_t i = 0; i < m_w.slots.size(); ++i)
        m_w.slots[i].button->pressed.connect(life(), [this, i] { on_slot(i); });
    // Connected once for all units: the ore id is looked up at press time, after show_details()
    // has filled in the current unit. Ids start at 1, so id 3 reads ores[2], and an id outside the
    // table shows nothing. The description is placed 40 below the icon's position.
    for (std::size_t k = 0; k < 4; ++k)
        m_w.card.ore_icons[k]->button_down.connect(life(), [this, k] {
            const auto ores = m_parts.tables.read<Ore>();
            const int id = m_w.card.ore_ids[k];
            if (id < 1 || id > static_cast<int>(ores.size())) return;
            const engine::Vec2 at = m_w.card.ore_icons[k]->global_position();
            m_parts.events.show_gift_reward_desc.emit(ores[static_cast<std::size_t>(id - 1)].ore_name,
                                                    engine::Vec2{at.x, at.y + 40});
        });
    m_events.check_role_desc.connect(life(), [this](int id) { show_details(id); });
    m_parts.events.update_currency.connect(life(), [this](int c, double balance) { on_currency(c, balance); });
}

// --- squad and roster ---------------------------------------------------------------------------

void BattleSettings::build_squad_slots() {
    // Rebuilds m_squad from the role table, so a deploy or withdrawal shows up here without
    // separate bookkeeping. Squad members fill the slots from the left with no gaps, and the parts
    // of the slots after them are hidden.
    const auto roles = m_parts.tables.read<Role>();
    m_squad = squad_of(roles);
    for (std::size_t i = 0; i < m_w.slots.size(); ++i) {
        SquadSlotWidgets& s = m_w.slots[i];
        const bool filled = i < m_squad.size();
        for (engine::Node* n : std::initializer_list<engine::Node*>{s.quality, s.type, s.role, s.button}) n->visible = filled;
        if (!filled) continue;
        const Role& role = roles[static_cast<std::size_t>(m_squad[i])];
        // Qualities 1 to 5 map to frames 0 to 4. The clamp keeps an out-of-range value on a real
        // frame, so 7 is drawn as frame 4.
        s.quality->texture =
            m_parts.art.battle_frames.frame("select_role_quality", std::clamp(role.role_quality, 1, 5) - 1);
        s.type->texture = m_parts.art.battle_frames.frame("role_type", role.role_type == 1 ? 1 : 0);
        s.role->play(role.walk_anima);
    }
    m_w.go->set_disabled(static_cast<int>(m_squad.size()) >= squad_size);
}

void BattleSettings::build_roster() {
    const auto roles = m_parts.tables.read<Role>();
    const auto order = roster_order(roles);
    // The entries share m_group, so they form one selection. Each entry reports when it is held,
    // and that is passed to the list so a drag that starts on an entry can still scroll it.
    for (int id : order)
        m_w.list_container->add<RoleEntry>(m_parts, m_events, id, m_group)->list_drag().connect(
            life(), [this](bool held) { m_w.role_list->follow_pointer(held); });
    if (order.empty()) return;
    // The first child was made from order.front(), so the highlighted entry and the card below
    // show the same unit.
    if (auto* first = dynamic_cast<RoleEntry*>(m_w.list_container->child(0))) first->select_button()->set_pressed(true);
    // Called directly because the constructor runs wire() later, so a check_role_desc raised by
    // the press above would not reach this screen yet.
    show_details(order.front());
}

// Reads the player once for all six texts. The five gene currencies have consecutive ids starting
// at gene1_id.
void BattleSettings::refresh_balances() {
    const PlayerRecord p = m_parts.ledger.player();
    m_w.gas->text = m_parts.ledger.number_text(currency_balance(p, gas_id));
    for (int g = 0; g < 5; ++g)
        m_w.frags[static_cast<std::size_t>(g)]->text = m_parts.ledger.number_text(currency_balance(p, gene1_id + g));
}

// --- the card -------------------------------------------------------------------------------------

void BattleSettings::show_details(int role_id) {
    // The one place where the card is redrawn, for a new selection and after an action alike. The
    // id is an index into the role table, and one outside it leaves the card as it was.
    const auto roles = m_parts.tables.read<Role>();
    if (role_id < 0 || role_id >= static_cast<int>(roles.size())) return;
    if (role_id != m_selected) {
        // A new unit: the last one's animations stop where they are.
        m_card_tasks->stop_tasks();
        // A stopped animation never reaches its own line that clears this flag, and the unlock and
        // deploy buttons would stay blocked.
        m_card_busy = false;
    }
    // Cleared for the same unit too, which is how an evolution ends, whether it went through or
    // was refused.
    m_evolving = false;
    const Role& role = roles[static_cast<std::size_t>(role_id)];
    m_selected = role_id;
    m_level = role.level;
    // An animation stopped halfway may have left these effects showing.
    for (auto* a : {m_w.card.unlock, m_w.card.level_up}) a->visible = false;
    m_display = fill_role_portrait(m_w.card, m_parts.art, role, m_parts.tables.read<Ore>());
    m_w.role_name->text = role.role_name;
    m_w.role_type_name->text = Ledger::_role_type(role.role_type);
    m_w.distance->text = two_decimal(role.attack_distance);
    m_w.quality_name->text = quality_name(role.role_quality);
    m_w.quality_name->style.color = quality_colour(role.role_quality);
    // Must be set before fill_evolution(), which checks the balance of this currency against the
    // cost.
    m_currency = fragment_currency(role);
    m_w.frag_icon->texture = m_parts.art.photo_frames.frame("currency_icon", m_currency - 1);
    // Runs before fill_evolution(), which reads m_display and then narrows the evolve button's
    // visibility set here.
    draw_card_state(m_display);
    fill_evolution(role);
}

// The display values are ordered: everything below display_unlocked counts as locked and hides the
// deploy and evolve controls. The hidden and unlockable states each show their own part in the
// same area.
void BattleSettings::draw_card_state(int display) {
    m_display = display;
    draw_role_state(m_w.card, display);
    const bool locked = display < display_unlocked;
    m_w.not_unlock->visible = display == display_hidden;
    m_w.unlock->visible = display == display_unlockable;
    m_w.unlock->set_disabled(currency_balance(m_parts.ledger.player(), gas_id) < unlock_gas);
    m_w.unlock_afford->visible = m_w.unlock->visible;
    m_w.unlock_afford->set_price(gas_id, unlock_gas);
    m_w.go->visible = !locked;
    m_w.go_text->text = display == display_deployed ? "取消上阵" : "上阵";
    m_w.up_level_desc_bg->visible = !locked;
    m_w.up_level->visible = !locked;
    m_w.evolution_done->visible = false;
}

void BattleSettings::fill_evolution(const Role& role) {
    const int level = role.level;
    m_w.health->set_bbcode(stat_text(role.role_health, has_bonus(level, Evolution::Health)));
    m_w.power->set_bbcode(stat_text(role.role_attack_num, has_bonus(level, Evolution::Attack)));
    m_w.move_speed->set_bbcode(stat_text(role.move_speed, has_bonus(level, Evolution::Speed)));
    m_w.attack_speed->set_bbcode(stat_text(role.attack_interval_time, has_bonus(level, Evolution::AttackRate)));
    // Eggs are counted in whole units, so a raised limit is rounded down.
    m_w.worms->set_bbcode(stat_text(role.output_limit, has_bonus(level, Evolution::Eggs), true));
    // An empty step means no evolution is left. An unlocked unit then gets the finished panel in
    // place of the button.
    const auto step = evolution_step(level);
    const bool can_evolve = step && m_display >= display_unlocked;
    m_w.up_level_desc_bg->visible = can_evolve;
    m_w.up_level->visible = can_evolve;
    m_cost = step ? step->cost : 0;
    m_w.up_level_desc->text = step ? step->desc : "";
    m_w.up_level_text->text = step ? step->button_text : "";
    m_w.up_level->set_disabled(!step || currency_balance(m_parts.ledger.player(), m_currency) < m_cost);
    m_w.evolve_afford->visible = can_evolve;
    m_w.evolve_afford->set_price(m_currency, can_evolve ? m_cost : 0);
    m_w.evolution_done->visible = !step && m_display >= display_unlocked;
}

// Updates the buttons in place without a full redraw, which keeps running animations intact. The
// new balance comes with the event and is compared with the cost cached by fill_evolution().
void BattleSettings::on_currency(int currency, double balance) {
    refresh_balances();
    m_w.unlock_afford->refresh();
    m_w.evolve_afford->refresh();
    if (currency == gas_id) m_w.unlock->set_disabled(balance < unlock_gas);
    // An evolution in progress keeps its button off until the card shows the new cost.
    if (m_evolving) return;
    if (currency == m_currency) m_w.up_level->set_disabled(balance < m_cost);
    // Without a next step m_cost is 0, so the check above would enable the button even at a
    // balance of 0.
    if (m_level >= max_level) m_w.up_level->set_disabled(true);
}

// --- actions ---------------------------------------------------------------------------------------

void BattleSettings::on_unlock() {
    if (m_closed || m_card_busy) return;
    m_parts.events.hide_gift_reward_desc.emit();
    const int id = m_selected;
    const SquadResult r = unlock_role(squad_parts(), id);
    if (r == SquadResult::short_of_currency) {
        m_parts.events.toast.emit("瓦斯数量不足");
        return;
    }
    // Any other refusal leaves the card as it is, without a message.
    if (r != SquadResult::done) return;
    // Hidden at once, since the card is not redrawn until both unlock animations have finished.
    m_w.unlock->visible = false;
    m_card_tasks->start(card_unlock(id));
}

void BattleSettings::on_evolve() {
    if (m_closed || m_evolving) return;
    // Set before evolve_role(), so a balance change raised during that call cannot enable the
    // button again at the old cost.
    m_evolving = true;
    m_w.up_level->set_disabled(true);
    m_parts.events.hide_gift_reward_desc.emit();
    const int id = m_selected;
    const SquadResult r = evolve_role(squad_parts(), id);
    if (r != SquadResult::done) {
        if (r == SquadResult::short_of_currency) m_parts.events.toast.emit("基因碎片数量不足");
        // Needed after a refusal as well: it clears m_evolving and works out the button state
        // afresh. Otherwise the button would stay off.
        show_details(id);
        return;
    }
    m_parts.sound.play_sfx("UpLevel");
    m_card_tasks->start(card_level_up(id));
}

void BattleSettings::on_go() {
    if (m_closed || m_card_busy) return;
    m_parts.events.hide_gift_reward_desc.emit();
    const int id = m_selected;
    const auto roles = m_parts.tables.read<Role>();
    if (id < 0 || id >= static_cast<int>(roles.size())) return;
    // The direction comes from the table's current state, not from m_display, which dates from the
    // last redraw.
    const bool deployed = roles[static_cast<std::size_t>(id)].state == display_deployed;
    const SquadResult r = deployed ? withdraw_role(squad_parts(), id) : deploy_role(squad_parts(), id);
    // The slots show the new squad before anything animates, so the button state is never stale.
    build_squad_slots();
    if (r != SquadResult::done) return;
    m_card_tasks->start(card_marker(id, deployed ? "down_battle" : "go_battle"));
}

// Tapping the selected unit's slot acts like the deploy button, with its marker animation. Another
// unit is withdrawn without touching the card, which shows someone else.
void BattleSettings::on_slot(std::size_t slot) {
    if (m_closed || slot >= m_squad.size()) return;
    const int id = m_squad[slot];
    if (id == m_selected) {
        on_go();
        return;
    }
    m_parts.events.hide_gift_reward_desc.emit();
    withdraw_role(squad_parts(), id);
    build_squad_slots();
}

// Plays the door and then the unlock effect, with m_card_busy holding off unlock and deploy
// presses throughout. Selecting another unit stops the task, so show_details() at the end gets the
// unit still selected and does not stop the task it is called from.
engine::Task BattleSettings::card_unlock(int role_id) {
    m_card_busy = true;
    m_w.card.door->visible = true;
    m_w.card.door->restart("door");
    co_await engine::next(m_w.card.door->finished);
    m_w.card.door->visible = false;
    m_w.card.unlock->visible = true;
    m_w.card.unlock->restart("unlock");
    co_await engine::next(m_w.card.unlock->finished);
    m_w.card.unlock->visible = false;
    m_card_busy = false;
    show_details(role_id);
}

// The strip name picks the deploy or withdraw marker. The card keeps its old state until the
// marker has finished.
engine::Task BattleSettings::card_marker(int role_id, const char* strip) {
    m_card_busy = true;
    m_w.card.go->restart(strip);
    co_await engine::next(m_w.card.go->finished);
    m_card_busy = false;
    show_details(role_id);
}

engine::Task BattleSettings::card_level_up(int role_id) {
    m_w.card.level_up->visible = true;
    // m_level still holds the level from before the evolution, as show_details() has not run yet.
    // A unit going from 2 to 3 therefore moves the bar to 3 now, capped at max_level.
    m_w.card.progress->value = std::min(m_level + 1, max_level);
    m_w.card.level_up->restart("level_up");
    co_await engine::next(m_w.card.level_up->finished);
    m_w.card.level_up->visible = false;
    show_details(role_id);
}

void BattleSettings::close() {
    if (m_closed) return;
    // Set first, so a second press before the queued removal does not send the close events twice.
    m_closed = true;
    m_parts.sound.play_sfx("EnterScene");
    m_parts.events.close_battle_settings.emit();
    m_parts.events.hide_gift_reward_desc.emit();
    queue_free();
}

SquadParts BattleSettings::squad_parts() const { return {m_parts.tables, m_parts.ledger, m_events, m_parts.clock}; }

void BattleSettings::describe(nlohmann::json& out) const {
    engine::Control::describe(out);
    // Adds the screen's own state to the base description. The squad is listed as role indices in
    // slot order.
    out["selected_role"] = m_selected;
    out["display_state"] = m_display;
    out["level"] = m_level;
    out["squad"] = m_squad;
    out["evolving"] = m_evolving;
}

}  // namespace game
