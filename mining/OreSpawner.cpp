/*
 * Turns each tick into one to three carriers on the nearest carrier field above, with a burst
 * animation and a tip signal for each carrier. The double and triple chances are cached from the
 * buff table, and are read again on a task list signal or a change of grade. The public planet_id
 * and mine_value are read at the moment of production, so they must be current before produce is
 * called.
 */
#include "mining/OreSpawner.h"

#include <cmath>

#include "art/ArtSet.h"
#include "core/Buffs.h"
#include "core/HubEvents.h"
#include "core/Tables.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "core/records/MineKind.h"
#include "core/records/Ore.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/scene/Tween.h"
#include "mining/CarrierField.h"

namespace game {

namespace {

constexpr double squash_y = 0.85;
constexpr double squash_time = 0.1;

// Chances come as fractions from percent sums: compare in percent, rounded, so that
// 0.57 x 100 does not turn a roll of 57 away.
double as_percent(double fraction) { return std::round(fraction * 100 * 1e6) / 1e6; }

}  // namespace

OreSpawner::OreSpawner(HubEvents& events, Tables& tables, const ArtSet& art, engine::Log& log, engine::Random& random)
    : engine::Node("OreSpawner"), m_events(events), m_tables(tables), m_log(log), m_random(random) {
    m_burst = add<engine::AnimatedSprite>("KuangAnima", &art.effects);
    m_burst->size = {150, 150};
    m_burst->configure(burst_strip, 20, engine::Playback::Once);
    m_burst->visible = false;
    m_burst->finished.connect(m_burst->life(), [b = m_burst] { b->visible = false; });
    events.update_task_list.connect(life(), [this](int type) {
        _update_output_rate(type);
    });
}

void OreSpawner::_update_output_rate(int task_type) {
    const BuffType type = buff_type(task_type);
    // The task list signal carries other buff types too; those leave both chances alone.
    if (type != BuffType::double_drop && type != BuffType::triple_drop) return;
    const double chance = buff_type_value(m_tables, type, m_planet_lv) / 100.0;
    (type == BuffType::double_drop ? m_double : m_triple) = std::isfinite(chance) ? chance : 0.0;
}

void OreSpawner::set_source(const MineKind& kind, int level, int planet_lv) {
    m_kind = kind;
    m_level = level;
    // Compared before m_planet_lv is overwritten, while the chances are read again after it,
    // because _update_output_rate looks them up by the stored grade.
    const bool grade_changed = planet_lv != m_planet_lv;
    m_planet_lv = planet_lv;
    // The slot reports the chances before the grade they are matched on: match them again.
    if (grade_changed) {
        _update_output_rate(13);
        _update_output_rate(14);
    }
    const auto ores = m_tables.read<Ore>();
    // Ore ids count from 1 and pick a row by position: id 3 reads ores[2], so the table's rows
    // must stay in id order.
    const int index = kind.bind_ore_id - 1;
    if (index >= 0 && index < static_cast<int>(ores.size())) {
        m_ore_texture = ores[index].ore_texture;
    } else {
        m_ore_texture = 0;
        m_log.line("ore spawner: mine " + std::to_string(kind.mine_id) + " binds ore " +
                         std::to_string(kind.bind_ore_id) + ", which ore.json lacks; showing the first ore");
    }
}

// One roll decides both chances from opposite ends. With double 0.2 and triple 0.1, rolls 1 to 20
// give two, 91 to 100 give three and the rest one. Where the ranges overlap, double wins because
// it is tested first.
int OreSpawner::carriers_for_roll(int r) const {
    if (r <= as_percent(m_double)) return 2;
    if (r > 100 - as_percent(m_triple)) return 3;
    return 1;
}

CarrierField* OreSpawner::field() {
    for (engine::Node* n = parent(); n; n = n->parent())
        if (auto* f = dynamic_cast<CarrierField*>(n->find_child("Carriers"))) return f;
    return nullptr;
}

void OreSpawner::produce() {
    const int r = static_cast<int>(m_random.range_int(1, 100));
    const int count = carriers_for_roll(r);
    burst();
    CarrierField* f = field();
    if (!f) {
        // Logged once per spawner, as this would otherwise repeat at every tick.
        if (!m_told_no_field) m_log.line("ore spawner: no carrier field above " + path_from_root() + "; ore not sent");
        m_told_no_field = true;
        return;
    }
    static constexpr double two[] = {-30, 30};
    static constexpr double three[] = {-60, 0, 60};
    static constexpr double one[] = {0};
    const double* shifts = count == 3 ? three : count == 2 ? two : one;
    // Carriers are placed in the field's own space, while the tip signal below gets the point
    // converted back to global.
    const engine::Vec2 at = f->to_local(global_position());
    // Lets the loop notice that a listener destroyed this node. It has to be tested before
    // is_queued_for_deletion, which needs a living object.
    const engine::Life alive = life();
    for (int i = 0; i < count; ++i) {
        const engine::Vec2 from = at + engine::Vec2{shifts[i], 0};
        f->spawn(m_kind, m_level, mine_value, from, m_ore_texture);
        m_events.show_output_tip.emit(planet_id, f->to_global(from), mine_value);
        // A listener may have taken the slot away; what was sent still walks.
        if (alive.expired() || is_queued_for_deletion()) return;
    }
}

void OreSpawner::burst() {
    m_burst->visible = true;
    m_burst->restart(burst_strip);
    engine::Node* slot = parent();
    engine::Node* photo = slot ? slot->find_descendant("MinePhoto") : nullptr;
    if (!photo) return;
    kill_tweens();  // a squash still running starts over
    // Squashed at once, then eased back to full size in a tenth of a second.
    photo->scale = {1, squash_y};
    create_tween()->property(photo, engine::Tween::Property::Scale, engine::Vec2{1, 1}, squash_time);
}

}  // namespace game
