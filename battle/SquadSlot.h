#pragma once
#include "battle/BattleParts.h"
#include "core/records/Role.h"
#include "engine/ui/Control.h"

namespace engine {
class AnimatedSprite;
class Label;
class ProgressBar;
class TextureRect;
class Timer;
}

namespace game {

// One slot of the squad on the battle screen: the unit's quality frame (`SelectQuality`),
// type icon (`SelectType`), walking figure (`SelectRole`), eggs left (`SelectNum`, such as
// 4/5), the countdown to its next hatching (`SelectBar`) and its hatch timer (`SelectTimer`).
class SquadSlot : public engine::Control {
public:
    static constexpr engine::Vec2 slot_size{170, 176};

    SquadSlot(const BattleParts& parts, int index);
    const char* type_name() const override { return "SquadSlot"; }

    // Shows `role` with its eggs E, doubled (2E to hatch) when `doubled`.
    void fill(int role_id, const Role& role, bool doubled);
    void empty();
    int role_id() const { return m_role_id; }
    int eggs_left() const { return m_left; }
    int eggs() const { return m_eggs; }
    // Takes one egg if any is left; false (timer stopped, bar full) when none is.
    bool take_egg();
    engine::Timer& timer() { return *m_timer; }

    void process(double dt) override;

private:
    void show_count();

    BattleParts m_parts;
    int m_role_id = -1;
    int m_eggs = 0;   // E, as the unit's level gives it
    int m_hatch_total = 0;  // what this battle hatches: E, or 2E doubled
    int m_left = 0;
    engine::TextureRect* m_quality = nullptr;
    engine::TextureRect* m_type = nullptr;
    engine::AnimatedSprite* m_figure = nullptr;
    engine::Label* m_num = nullptr;
    engine::ProgressBar* m_bar = nullptr;
    engine::Timer* m_timer = nullptr;
};

}  // namespace game
