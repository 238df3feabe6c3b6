/*
 * Builds the row of planet slots from the player record and the planet table, and rebuilds it
 * whole when a planet is won. Presses leave as signals: a held planet asks for its view, another
 * position asks for an exploration. A limit buff is written to the player record first and then
 * shown on the existing slots without a rebuild. Output signals become a sound only for the
 * selected planet, and only while the bar is not muted.
 */
#include "mining/PlanetBar.h"

#include <algorithm>
#include <cmath>

#include "art/ArtSet.h"
#include "core/Buffs.h"
#include "core/HubEvents.h"
#include "core/Ledger.h"
#include "core/SoundManager.h"
#include "core/Tables.h"
#include "core/UiStyle.h"
#include "core/records/Planet.h"
#include "core/records/PlayerRecord.h"
#include "engine/platform/Log.h"
#include "mining/PlanetSlot.h"

namespace game {

namespace {
constexpr double margin = 22;
constexpr double step = 71;

int clamp_positions(int n) { return std::clamp(n, 0, PlanetBar::positions); }
}  // namespace

PlanetBar::PlanetBar(HubEvents& events, Ledger& ledger, Tables& tables, const ArtSet& art, SoundManager& sound,
                     engine::Log& log, engine::ImagePtr lock_picture)
    : engine::Control("PlanetSelect", {750, height}),
      m_events(events),
      m_ledger(ledger),
      m_tables(tables),
      m_art(art),
      m_sound(sound),
      m_log(log),
      m_lock_picture(std::move(lock_picture)) {
    // A limit bought just before a stop is applied here, so it is never lost.
    apply_planet_limit();
    // Runs after the limit is applied, so it reads the raised value from the ledger. Until now
    // there were no slots for apply_planet_limit to update.
    rebuild(std::nullopt);

    events.get_planet_index.connect(life(), [this](const Planet& p) { rebuild(p.planet_id); });
    events.update_task_list.connect(life(), [this](int type) {
        if (buff_type(type) == BuffType::planet_limit) apply_planet_limit();
    });
    events.show_output_tip.connect(life(), [this](int planet_id, engine::Vec2, double) { on_output(planet_id); });
    for (auto* open : {&events.open_explore, &events.open_gift, &events.open_battle})
        open->connect(life(), [this] { m_muted = true; });
    for (auto* close : {&events.close_explore, &events.close_gift, &events.close_battle})
        close->connect(life(), [this] { m_muted = false; });
}

void PlanetBar::rebuild(std::optional<int> hint) {
    for (PlanetSlot* old : m_slots) {
        // Gone from lookups at once; freed at the end of the frame.
        old->set_name("");
        old->visible = false;
        old->queue_free();
    }
    m_slots.clear();
    // The old slots live on until the frame ends, so the new ones get a group of their own and the
    // two sets cannot affect each other's pressed state.
    m_group = std::make_shared<engine::ButtonGroup>();

    const PlayerRecord player = m_ledger.player();
    const auto planets = m_tables.read<Planet>();
    // Keeps the count within the bar: 12 is shown as 10 and -1 as 0. The stored number is not
    // changed, only logged.
    const int held = clamp_positions(player.unlock_planet_num);
    if (held != player.unlock_planet_num)
        m_log.line("planet bar: unlock_planet_num " + std::to_string(player.unlock_planet_num) + " shown as " +
                         std::to_string(held));

    for (int i = 1; i <= positions; ++i) {
        PlanetSlot* slot = nullptr;
        if (i <= held) {
            // A slot shows the planet whose unlock_order equals its position. If none matches, an
            // empty slot fills the gap and later planets keep their places.
            auto it = std::find_if(planets.begin(), planets.end(),
                                   [i](const Planet& p) { return p.unlock_order == i && p.is_unlock == 2; });
            if (it != planets.end()) {
                slot = add<PlanetSlot>(m_art, i, *it);
                slot->set_group(m_group);
                // A hint that matches no planet shown leaves nothing pressed, and selected() then
                // returns null. The state is set before the handler below is connected, so
                // restoring it cannot emit alter_mineral_order.
                const bool pressed = hint ? *hint == it->planet_id : i == 1;
                if (pressed) slot->set_pressed(true);
                // Copied out because the iterator points into a local table that is gone when the
                // press comes.
                const int planet_id = it->planet_id;
                slot->pressed.connect(life(), [this, planet_id] { m_events.alter_mineral_order.emit(planet_id); });
            } else {
                slot = add<PlanetSlot>(m_art, i, false, m_lock_picture);
            }
        } else {
            slot = add<PlanetSlot>(m_art, i, false, m_lock_picture);
        }
        // Connected for locked positions too, since a higher limit can open them later without a
        // rebuild.
        if (!slot->holds_planet()) slot->pressed.connect(life(), [this] { open_slot_pressed.emit(); });
        slot->position = {margin + (i - 1) * step, (height - PlanetSlot::side) / 2};
        m_slots.push_back(slot);
    }
    show_limit(held, player.unlock_planet_limit);
}

void PlanetBar::show_limit(int held, int limit) {
    // With 3 held and a limit of 5, positions 4 and 5 open and 6 to 10 lock; the first three are
    // left alone.
    for (PlanetSlot* s : m_slots)
        if (s->index_id() > held) s->set_locked(s->index_id() > limit);
}

bool PlanetBar::apply_planet_limit() {
    // The range test is written as a negation so that NaN, which fails every comparison, is
    // rejected before the cast to int.
    const double v = buff_type_value(m_tables, BuffType::planet_limit);
    // Only a value naming a position counts.
    if (!(v >= 1 && v <= positions) || v != std::floor(v)) return false;
    PlayerRecord player = m_ledger.player();
    const int limit = static_cast<int>(v);
    // The limit only ever rises, and a repeated signal with the same value causes no further save.
    if (limit <= player.unlock_planet_limit) return false;
    player.unlock_planet_limit = limit;
    m_ledger.save_player(player);
    if (!m_slots.empty()) show_limit(clamp_positions(player.unlock_planet_num), limit);
    return true;
}

PlanetSlot* PlanetBar::slot(int index_id) const {
    for (PlanetSlot* s : m_slots)
        if (s->index_id() == index_id) return s;
    return nullptr;
}

PlanetSlot* PlanetBar::selected() const {
    // A pressed slot without a planet does not count as selected.
    for (PlanetSlot* s : m_slots)
        if (s->holds_planet() && s->is_pressed()) return s;
    return nullptr;
}

void PlanetBar::on_output(int planet_id) {
    if (m_muted) return;
    PlanetSlot* s = selected();
    if (s && s->planet_id() == planet_id) m_sound.play_sfx(SoundManager::kMiningSfx);
}

void PlanetBar::draw(engine::Renderer& r) const {
    const engine::Rect g = global_rect();
    const engine::Rect strip{g.x + 10, g.y + 2, g.w - 20, g.h - 4};
    // Painted back to front: shadow, strip, highlight, then the edge on top.
    r.fill_rect({strip.x, strip.y + 4, strip.w, strip.h}, engine::Color(0, 0, 0, 80), 26);
    r.fill_rect(strip, engine::Color(10, 18, 44, 205), 26);
    r.fill_rect({strip.x + 6, strip.y + 4, strip.w - 12, strip.h * 0.35}, engine::Color(255, 255, 255, 14), 20);
    r.stroke_rect(strip, palette::edge, 2, 26);
}

}  // namespace game
