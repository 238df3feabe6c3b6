/*
 * Carries one mine position on a planet from locked through building to built, then through its
 * upgrades. The constructor creates the child nodes, subscribes to the game's events and lets
 * `set_up` choose the starting state from the saved tables. `refresh` is the centre: from the
 * level and the buff sums it derives ore value, interval and price, and passes them to the
 * spawner, the output timer, the dialog and the live rate. Balance changes only touch buttons, the
 * hint and an open dialog. An upgrade is committed to the tables first, and the level in memory
 * follows.
 */
#include "mining/MineSlot.h"
#include "mining/MineSlotFootprint.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "art/ArtSet.h"
#include "core/AdService.h"
#include "core/Buffs.h"
#include "core/Currency.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/NumberFormat.h"
#include "core/RunState.h"
#include "core/SoundManager.h"
#include "core/TableCommit.h"
#include "core/Tables.h"
#include "core/UiStyle.h"
#include "core/records/Intensify.h"
#include "core/records/LoadMine.h"
#include "core/records/MineKind.h"
#include "core/records/MinePos.h"
#include "core/records/Ore.h"
#include "core/records/UnlockingMine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "mining/MineBuildBar.h"
#include "mining/MineLabels.h"
#include "mining/OreSpawner.h"
#include "mining/UpLevelDialog.h"
#include "mining/UpLevelEntry.h"

namespace game {

namespace {

// Layout around the slot's point (the centre of its mine picture's cell).
constexpr engine::Vec2 photo_centre{0, -16};
constexpr double photo_side = 134;

}  // namespace

MineSlot::MineSlot(const MiningParts& parts, const MineSlotDef& def)
    : engine::Node("MineSlot" + std::to_string(def.order)),
      m_parts(parts),
      m_planet_id(def.planet_id),
      m_planet_lv(def.planet_lv),
      m_kind(def.kind),
      m_order(def.order) {
    // The parts must exist before `set_up` runs, because it writes texts, frames and visibility
    // straight into them.
    build_parts();
    parts.events.update_currency.connect(life(), [this](int type, double sum) {
        if (type == star_coin_id) on_balance(sum);
    });
    parts.events.update_task_list.connect(life(), [this](int type) { on_buff_bought(type); });
    parts.ledger.on_display_change(life(), [this] { redraw_texts(); });
    // Slots share this event, so each one checks whether planet and order name it. A slot that is
    // built or being built ignores the call, or its unlock button would come back.
    parts.events.unlock_mine.connect(life(), [this](int planet_id, int order) {
        if (planet_id != m_planet_id || order != m_order) return;
        if (m_level == 0 && !m_building) show_unlock_button(star_coins());
    });
    parts.events.exit_game.connect(life(), [this] { save_running_build(); });
    // Each notice other than Resume saves the running build, since the app may be closed before
    // another chance comes.
    parts.app_notice.connect(life(), [this](engine::AppNotice n) {
        if (n != engine::AppNotice::Resume) save_running_build();
    });
    set_up();
}

MineSlot::~MineSlot() = default;

// A locked slot or one under construction has no built picture, so callers must be ready for an
// empty result.
std::optional<engine::Rect> MineSlot::built_picture_rect() const {
    if (m_level < 1 || m_building) return std::nullopt;
    return m_photo->global_rect();
}

void MineSlot::describe(nlohmann::json& out) const {
    engine::Node::describe(out);
    out["planet_id"] = m_planet_id;
    out["mine_id"] = m_kind.mine_id;
    // `value` is the level here; the worth of the ore is reported as `ore_value`.
    out["value"] = m_level;
    out["building"] = m_building;
    out["ore_value"] = m_ore_value;
    out["interval"] = m_interval;
    out["upgrade_cost"] = m_upgrade_cost;
}

// Creates the children once. Most start hidden, and the state set up afterwards decides which of
// them show.
void MineSlot::build_parts() {
    const ArtSet& art = m_parts.art;

    m_mine_type = add<engine::RichText>("MineType", "", 24);
    m_mine_type->set_rect(mine_slot_footprint::name_band);
    m_mine_type->style.bold = true;
    m_mine_type->style.outline = engine::Color(0, 0, 0, 200);
    m_mine_type->visible = false;

    m_photo = add<engine::Sprite>("MinePhoto");
    m_photo->position = photo_centre;
    m_photo->size = {photo_side, photo_side};

    m_lock_icon = add<engine::Sprite>("LockIcon", art.effects.frame("unlock", 0));
    // Over the padlock painted into the locked picture, gilding it.
    m_lock_icon->position = photo_centre + engine::Vec2{0, 8};
    m_lock_icon->size = {100, 100};

    m_insect = add<engine::AnimatedSprite>("InsectHit", &art.effects);
    m_insect->configure("insect_hit", 8, engine::Playback::Loop);
    m_insect->position = {-58, 34};
    m_insect->size = {52, 52};
    m_insect->visible = false;

    m_unlocking = add<engine::AnimatedSprite>("UnlockingAnimation", &art.effects);
    m_unlocking->configure("unlocking1", 8, engine::Playback::Once);
    m_unlocking->configure("unlocking2", 8, engine::Playback::Loop);
    m_unlocking->configure("unlocking3", 10, engine::Playback::Once);
    m_unlocking->configure("unlocking4", 10, engine::Playback::Once);
    m_unlocking->position = photo_centre;
    m_unlocking->size = {150, 150};
    m_unlocking->visible = false;

    m_level_up = add<engine::AnimatedSprite>("LevelUpEffect", &art.effects);
    m_level_up->configure("level_up", 14, engine::Playback::Once);
    m_level_up->position = photo_centre;
    m_level_up->size = {150, 150};
    m_level_up->visible = false;
    // The effect plays once, so it is hidden at its end and doesn't leave its last frame over the
    // mine.
    m_level_up->finished.connect(life(), [this] { m_level_up->visible = false; });

    m_up_level = add<UpLevelEntry>(art, engine::Vec2{200, 190});
    // The entry spans -100 to 100 across and -86 to 104 down, which encloses the whole mine
    // picture (-83 to 51 down), so a press on the picture opens the upgrade dialog.
    m_up_level->position = {-100, -86};
    m_up_level->visible = false;
    m_up_level->pressed.connect(life(), [this] { open_up_level(); });

    m_unlock = add<engine::Button>("UnLockMine", "", engine::Vec2{164, 48});
    // Half the width of 164 to the left, which centres the button on the slot's point.
    m_unlock->position = {-82, 58};
    style_gold_button(*m_unlock, art);
    auto* coin = m_unlock->add<engine::Sprite>("", art.photo_frames.frame("currency_icon", 0));
    coin->position = {32, 24};
    coin->size = {32, 32};
    m_unlock_num = m_unlock->add<engine::Label>("UnlockNum", "0", 26);
    m_unlock_num->set_rect({52, 0, 100, 48});
    m_unlock_num->style.bold = true;
    m_unlock_num->style.color = engine::Color(70, 36, 0);
    m_unlock->pressed.connect(life(), [this] { on_unlock_pressed(); });
    m_unlock->visible = false;

    // The timer first: the bar reads it after its step of each frame.
    m_build_timer = add<engine::Timer>("UnlockMineTimer", 1.0, engine::Timer::Mode::OneShot);
    m_build_timer->timeout.connect(life(), [this] { complete_build(); });
    m_progress = add<MineBuildBar>(art, *m_build_timer, engine::Vec2{164, 26});
    m_progress->position = {-82, 48};
    m_progress->visible = false;

    m_finish_now = add<engine::Button>("RightNowUnLock", "立即完成", engine::Vec2{170, 40});
    m_finish_now->position = {-85, 84};
    m_finish_now->text_style.size = 22;
    m_finish_now->text_style.bold = true;
    m_finish_now->text_style.align = engine::TextAlign::Right;  // clear of the video mark
    style_accent_button(*m_finish_now, art);
    // A video finishes the build: the button says so with the video mark.
    m_finish_now->icon = art.ui.frame("item_gg", 0);
    m_finish_now->icon_rect = {8, 4, 32, 32};
    m_finish_now->visible = false;
    m_finish_now->pressed.connect(life(), [this] { on_finish_now(); });

    // The wait of 1.0 is a placeholder. The real interval is known only after `refresh`, and
    // `set_up_built` starts the timer with it.
    m_output_timer = add<engine::Timer>("OreSpawnerTimer", 1.0, engine::Timer::Mode::Repeating);
    m_spawner = add<OreSpawner>(m_parts.events, m_parts.tables, m_parts.art, m_parts.log, m_parts.random);
    m_spawner->set_name("OreSpawner");
    m_spawner->position = {0, 24};
    m_output_timer->timeout.connect(life(), [this] { m_spawner->produce(); });

    m_dialog = add<UpLevelDialog>(m_parts.ledger, m_parts.state, m_parts.sound, m_parts.art);
    m_dialog->ensure_button()->pressed.connect(life(), [this] { upgrade(); });

    // The first handler makes the finish button usable again; the second completes the build the
    // same way as the build timer's timeout.
    m_finish_request = std::make_unique<AdRequest>(
        m_parts.ads, *this,
        AdRequest::Handlers{[this] { m_finish_now->set_disabled(false); }, [this] { complete_build(); }, nullptr});
}

double MineSlot::star_coins() { return m_parts.ledger.player().star_coin; }

// Ids count from 1 and pick the row by position, so id 1 is row 0 and the table has to stay in id
// order. The result points into `ores`: the caller must keep that vector alive while using it. An
// id outside the table gives null.
const Ore* MineSlot::own_ore(const std::vector<Ore>& ores) const {
    const int i = m_kind.mine_id - 1;
    if (i < 0 || i >= static_cast<int>(ores.size())) return nullptr;
    return &ores[static_cast<std::size_t>(i)];
}

void MineSlot::set_up() {
    const MineKind& kind = m_kind;
    const int order = m_order;
    const auto ores = m_parts.tables.read<Ore>();
    const int bound = kind.bind_ore_id - 1;
    // The bound ore is looked up by position as well: id 3 reads row 2. Without such a row the
    // quality keeps its default of 0 and the log notes it.
    if (bound >= 0 && bound < static_cast<int>(ores.size())) m_terms.ore_quality = ores[static_cast<std::size_t>(bound)].ore_quality;
    else m_parts.log.line("mine " + std::to_string(kind.mine_id) + ": no ore with id " + std::to_string(kind.bind_ore_id));
    // Both match keys have to be in place before `recompute_all`, because the sums for ore quality
    // and planet grade filter the records by them.
    m_terms.planet_lv = m_planet_lv;
    m_terms.recompute_all(m_parts.tables.read<Intensify>());

    const auto positions = m_parts.tables.read<MinePos>();
    // `order` counts from 0 and is used directly as the row. An order without a row leaves the
    // position untouched and writes a log line.
    if (order >= 0 && order < static_cast<int>(positions.size()))
        position = {positions[static_cast<std::size_t>(order)].pos_x, positions[static_cast<std::size_t>(order)].pos_y};
    else m_parts.log.line("mine_pos.json has no position for slot " + std::to_string(order));

    const auto built = m_parts.tables.read<LoadMine>();
    // Searched from the back, so the latest record wins if two name the same slot.
    for (auto it = built.rbegin(); it != built.rend(); ++it) {
        if (it->planet_id == m_planet_id && it->mine_order_id == order) {
            // A stored level of 0 counts as 1, and one above the maximum as the maximum. This
            // keeps the later price lookup by level inside its range.
            set_up_built(std::clamp(it->level, 1, max_level));
            return;
        }
    }
    set_up_unbuilt();
}

// The order matters: `refresh` needs the level, may hide the upgrade hint that came into view with
// the built parts, and works out the interval that the output timer then starts with.
void MineSlot::set_up_built(int level) {
    m_level = level;
    show_built_parts();
    m_unlock->visible = false;
    m_lock_icon->visible = false;
    refresh();
    m_output_timer->start(floored_duration(m_interval));
}

void MineSlot::set_up_unbuilt() {
    // At level 0 this computes no interval or price and reports no rate, but it still fills in the
    // name and the spawner's data.
    refresh();
    const auto built = m_parts.tables.read<LoadMine>();
    // Slots open one after another. With two mines built on this planet the count is 2, so only
    // the slot with order 2 offers its unlock button; later ones stay closed until their turn.
    const auto count = std::count_if(built.begin(), built.end(), [this](const LoadMine& r) { return r.planet_id == m_planet_id; });
    if (m_order == count) show_unlock_button(star_coins());
    else m_unlock->visible = false;
    m_unlock_num->text = m_parts.ledger.number_text(m_kind.unlock_condition);
    m_lock_icon->visible = true;
    m_photo->set_frame(m_parts.art.photo_frames, "lock_mine", m_kind.mine_texture);
    m_mine_type->visible = false;
    m_up_level->visible = false;
    m_insect->visible = false;

    // A build saved earlier goes on with the time it had left. This comes last, so that starting
    // the build acts on a fully set up locked slot.
    for (const UnlockingMine& r : m_parts.tables.read<UnlockingMine>()) {
        if (r.planet_id == m_planet_id && r.mine_order_id == m_order) {
            start_build(floored_duration(r.left_time));
            break;
        }
    }
}

void MineSlot::show_built_parts() {
    m_photo->visible = true;
    m_photo->set_frame(m_parts.art.photo_frames, "unlock_mine", m_kind.mine_texture);
    m_mine_type->visible = true;
    m_insect->visible = true;
    m_insect->play("insect_hit");
    // Random starting frames keep neighbouring slots from animating in step.
    m_insect->set_frame_index(static_cast<int>(m_parts.random.range_int(0, 7)));
    m_up_level->hint()->set_frame_index(static_cast<int>(m_parts.random.range_int(0, 3)));
    m_up_level->visible = true;
}

// The button shows even when the coins don't suffice, but then it is disabled and can't take
// focus. A balance equal to the price is enough.
void MineSlot::show_unlock_button(double star_coins) {
    m_unlock->visible = true;
    const bool short_of_coins = m_kind.unlock_condition > star_coins;
    m_unlock->set_disabled(short_of_coins);
    m_unlock->focusable = !short_of_coins;
}

// Call this after any change to the level or to a term that affects output. It can run repeatedly,
// as each value is computed anew and not built up from the previous one.
void MineSlot::refresh() {
    m_dialog->level_progress()->value = m_level;
    show_kind_name();
    m_dialog->level_name()->text = level_text(m_level);

    const auto ores = m_parts.tables.read<Ore>();
    const Ore* ore = own_ore(ores);
    // A mine without an ore row works with a base value of 0 instead of stopping the setup.
    const double base = ore ? ore->ore_base_value : 0.0;
    m_ore_value = mine_ore_value(base, m_terms.value_factor(), m_level);

    m_spawner->planet_id = m_planet_id;
    // Buff types 13 and 14 are kept by the spawner and not in `m_terms`, so it is asked to update
    // them here.
    m_spawner->_update_output_rate(13);
    m_spawner->_update_output_rate(14);
    m_spawner->set_source(m_kind, m_level, m_planet_lv);
    m_spawner->mine_value = m_ore_value;

    m_dialog->output_value()->set_bbcode(output_value_text(m_parts.ledger.number_text(m_ore_value), m_terms.value_factor()));
    // Must come before the time text and `report_rate`, which both read the interval set here.
    refresh_costs_and_interval();
    m_dialog->output_time()->set_bbcode(output_time_text(m_interval, m_terms.interval_factor()));
    report_rate();

    // Only the case of too few coins is handled here; `on_balance` turns the button and the hint
    // on again once the price can be paid.
    if (m_upgrade_cost > star_coins()) {
        m_dialog->ensure_button()->set_disabled(true);
        m_dialog->ensure_button()->focusable = false;
        m_up_level->hint()->visible = false;
    }
    // A new interval counts from the next output; the one in progress keeps its countdown.
    if (m_level >= 1) m_output_timer->set_wait_time(floored_duration(m_interval));
}

void MineSlot::show_kind_name() {
    const std::string kind_text = level_text(m_level) + " " + m_kind.mine_name;
    const std::string coloured = m_parts.ledger._ore_color(m_kind.mine_id, kind_text);
    // If the ledger returns no coloured text, the plain name is shown instead of an empty line.
    m_mine_type->set_bbcode("[center]" + (coloured.empty() ? kind_text : coloured) + "[/center]");
}

// Rewrites the texts from the stored numbers without computing any of them again, so a changed
// number display leaves timers and rates alone. At the top level the cost text is a fixed notice
// and is left as it is.
void MineSlot::redraw_texts() {
    show_kind_name();
    m_unlock_num->text = m_parts.ledger.number_text(m_kind.unlock_condition);
    m_dialog->output_value()->set_bbcode(output_value_text(m_parts.ledger.number_text(m_ore_value), m_terms.value_factor()));
    if (m_level >= 1 && m_level < max_level) m_dialog->cost_num()->text = m_parts.ledger.number_text(m_upgrade_cost);
}

void MineSlot::refresh_costs_and_interval() {
    if (m_level >= 1 && m_level < max_level) {
        // The price for leaving level n sits at index n - 1: level 1 reads entry 0. The list
        // therefore needs max_level - 1 entries. A listed price of 200 with a cost factor of 0.9
        // comes to 180.
        const auto n = static_cast<std::size_t>(m_level - 1);
        m_interval = mine_interval(m_kind, m_level, m_terms.interval_factor());
        m_upgrade_cost = m_kind.level_condition[n] * m_terms.cost_factor();
        m_dialog->cost_num()->text = m_parts.ledger.number_text(m_upgrade_cost);
        m_dialog->afford_time()->set_price(star_coin_id, m_upgrade_cost);
    } else if (m_level == max_level) {
        // No further price exists at the top level, so `m_upgrade_cost` keeps its last value and
        // the button is switched off for good.
        m_interval = mine_interval(m_kind, max_level, m_terms.interval_factor());
        m_dialog->cost_num()->text = "已满级";
        m_dialog->show_top_level();
        m_dialog->ensure_button()->set_disabled(true);
        m_dialog->ensure_button()->focusable = false;
        m_up_level->hint()->visible = false;
    }
}

void MineSlot::report_rate() {
    // An unbuilt slot, or one whose interval is not positive, has no rate to report: a
    // division by it would put an infinite or undefined rate into the live sum.
    if (m_level < 1 || !std::isfinite(m_ore_value)) return;
    if (auto rate = mine_output_rate(m_ore_value, m_interval)) m_parts.events.avg_time_output.emit(m_planet_id, m_order, *rate);
}

void MineSlot::on_buff_bought(int type) {
    if (!m_terms.recompute(m_parts.tables.read<Intensify>(), type)) return;
    // A cheaper upgrade changes only the stored term here. `m_upgrade_cost`, which the dialog
    // shows and `upgrade` charges, stays the same until the next `refresh`.
    if (buff_type_refreshes_output(type)) refresh();
}

void MineSlot::on_balance(double star_coins) {
    if (m_unlock->visible) {
        const bool affordable = m_kind.unlock_condition <= star_coins;
        m_unlock->set_disabled(!affordable);
        m_unlock->focusable = affordable;
    }
    // Without this test a rise in coins would enable the upgrade button again on a mine at the top
    // level.
    if (m_level < max_level) {
        const bool affordable = m_upgrade_cost <= star_coins;
        m_dialog->ensure_button()->set_disabled(!affordable);
        m_dialog->ensure_button()->focusable = affordable;
        m_up_level->hint()->visible = affordable;
        if (m_dialog->is_open()) m_dialog->afford_time()->refresh();
    }
}

void MineSlot::open_up_level() {
    if (m_level < 1) return;
    m_dialog->open(global_position());
}

void MineSlot::upgrade() {
    // Also guards the price and level below against a press that arrives while the slot is unbuilt
    // or already at the top.
    if (m_level < 1 || m_level >= max_level) return;
    // The price, the new level and the gas for level 20 commit together.
    TableCommit tx(m_parts.tables);
    if (!m_parts.ledger.is_update_currency(star_coin_id, opt_spend, m_upgrade_cost, tx)) {
        m_parts.events.toast.emit("星币不足");
        return;
    }
    // The stored record is raised inside the transaction while `m_level` still holds the old
    // level.
    tx.change<LoadMine>([&](std::vector<LoadMine>& built) {
        for (LoadMine& r : built)
            if (r.planet_id == m_planet_id && r.mine_order_id == m_order) r.level += 1;
        return true;
    });
    // Worked out before `m_level` moves, hence the + 1, and kept for the reward message after the
    // commit.
    const bool top = m_level + 1 == max_level;
    if (top) m_parts.ledger.is_update_currency(gas_id, opt_add, 1, tx);
    // If the commit fails, the level, the sound and the effect are all left out, so the slot keeps
    // showing the level it had.
    if (!tx.commit()) return;
    ++m_level;

    m_parts.sound.play_sfx("UpLevel");
    m_level_up->visible = true;
    m_level_up->restart("level_up");
    // Needs the raised level: it sets the new value, interval and price, or the top level display.
    // The gas reward is announced after this, when the gas has already been committed.
    refresh();
    if (top) m_parts.events.send_reward_msg.emit(gas_id, 1);
}

}  // namespace game
