#pragma once
#include <memory>

#include "core/records/Planet.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"

namespace game {

class Ledger;
class SoundManager;
class Tables;
struct ArtSet;

// One held planet in the replacement picker, named ReplaceSlot<index_id>.
class ReplaceOption : public engine::Button {
public:
    static constexpr double side = 96;

    ReplaceOption(const ArtSet& art, int index_id, const Planet& planet);
    const char* type_name() const override { return "ReplaceOption"; }
    int planet_id() const { return m_planet_id; }
    int index_id() const { return m_index_id; }
    void describe(nlohmann::json& out) const override;

private:
    int m_planet_id;
    int m_index_id;
};

// The replacement picker `ReplaceSelect`: the held planets in bar order, five to a row, one
// of them pressed at most, and the confirm button `EnsureReplace`. A press outside it hides it.
class ReplacePicker : public engine::Panel {
public:
    ReplacePicker(Tables& tables, Ledger& ledger, const ArtSet& art, SoundManager& sound);
    const char* type_name() const override { return "ReplacePicker"; }

    // Drops the planet buttons, shows the picker and lists the held planets afresh.
    void refill();
    // The planet chosen to give up, or -1.
    int chosen_planet() const;
    int option_count() const;
    engine::Button* ensure() const { return m_ensure; }

    void on_enter_tree() override;
    void describe(nlohmann::json& out) const override;

private:
    void clear_options();

    Tables& m_tables;
    Ledger& m_ledger;
    const ArtSet& m_art;
    SoundManager& m_sound;
    std::shared_ptr<engine::ButtonGroup> m_group;
    engine::Button* m_ensure = nullptr;
    engine::ScopedConnection m_outside;
};

}  // namespace game
