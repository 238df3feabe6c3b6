#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Control.h"

namespace engine {
class Log;
}

namespace game {

class Ledger;
class SoundManager;
class Tables;
struct ArtSet;
struct HubEvents;
class PlanetSlot;

// The planet bar `PlanetSelect`: ten positions, the held planets first in the order they
// were won, then the open positions and the closed ones. Pressing a held planet puts its
// view on show; pressing an open one asks for an exploration. It also plays the clink of the planet on show and applies the planet
// limit buff (type 7).
class PlanetBar : public engine::Control {
public:
    static constexpr int positions = 10;
    static constexpr double height = 84;

    PlanetBar(HubEvents& events, Ledger& ledger, Tables& tables, const ArtSet& art, SoundManager& sound,
              engine::Log& log, engine::ImagePtr lock_picture);
    const char* type_name() const override { return "PlanetBar"; }

    // Fresh slots from the save tables; `hint` (a planet id) picks the pressed slot,
    // without one position 1 is pressed.
    void rebuild(std::optional<int> hint);
    PlanetSlot* slot(int index_id) const;
    PlanetSlot* selected() const;
    bool is_muted() const { return m_muted; }

    // An open position was pressed: room for the next planet an exploration finds.
    engine::Signal<> open_slot_pressed;

    void draw(engine::Renderer& r) const override;

private:
    // Writes the type-7 limit when it names a position above the stored limit.
    bool apply_planet_limit();
    void show_limit(int held, int limit);
    void on_output(int planet_id);

    HubEvents& m_events;
    Ledger& m_ledger;
    Tables& m_tables;
    const ArtSet& m_art;
    SoundManager& m_sound;
    engine::Log& m_log;
    engine::ImagePtr m_lock_picture;
    std::shared_ptr<engine::ButtonGroup> m_group;
    std::vector<PlanetSlot*> m_slots;
    bool m_muted = false;
};

}  // namespace game
