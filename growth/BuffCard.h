#pragma once
#include <functional>

#include "core/ScreenParts.h"
#include "core/ListDrag.h"
#include "core/records/Intensify.h"
#include "engine/gfx/AnimatedSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextureRect.h"

namespace game {

class AffordHint;

// What the buff screen and its cards show from, buy with and raise on: the common parts.
using BuffParts = ScreenParts;

// One listed buff record (`BuffCard<task_id>`): its level, value and price, and the
// purchase of its next level for star dust. The purchase is saved at once; the card then
// tells its owner, which raises `update_task_list` when the completion animation is over,
// whether or not this card still exists then.
class BuffCard : public engine::Control {
public:
    static constexpr engine::Vec2 card_size{660, 214};
    // (record type, seconds until the completion animation ends)
    using Bought = std::function<void(int, double)>;

    BuffCard(const BuffParts& parts, int task_id, const Intensify& record, int progress_max, Bought on_bought);
    const char* type_name() const override { return "BuffCard"; }

    int task_id() const { return m_task_id; }
    int task_type() const { return m_record.intensify_type; }
    int card_level() const { return m_n; }
    double shown_value() const { return m_shown; }

    // The purchase of the next level (a press of `EnsureButton`).
    void purchase();
    // A finger resting on the card (true) or gone from it (false): the list follows it.
    engine::Sink<bool> list_drag() { return m_drag.changed(); }

    void process(double dt) override;
    void describe(nlohmann::json& out) const override;

private:
    void build(int progress_max);
    void refresh_button();
    bool pointer_inside() const;
    engine::Task play_done();

    BuffParts m_parts;
    int m_task_id;
    Intensify m_record;
    int m_n = 0;
    double m_shown = 0;
    Bought m_on_bought;
    ListDrag m_drag;

    engine::ProgressBar* m_progress = nullptr;
    // What the buff's kind gives at present, as the game applies it.
    double given_now() const;
    std::string level_text(int progress_max) const;
    engine::RichText* m_content = nullptr;
    engine::Label* m_cost = nullptr;
    engine::Button* m_ensure = nullptr;
    engine::Label* m_over = nullptr;
    engine::Control* m_mask = nullptr;
    engine::AnimatedSprite* m_done = nullptr;
    AffordHint* m_afford = nullptr;
};

}  // namespace game
