#pragma once
#include "core/ListDrag.h"
#include "engine/scene/Task.h"
#include "engine/ui/Control.h"
#include "shop/BoxRules.h"
#include "shop/ShopParts.h"

namespace engine {
class AnimatedSprite;
class Button;
}  // namespace engine

namespace game {

// One drawn prize `Prize<n>` (n: its place among the draws, from 1): the quality
// background, the currency icon and the amount. Revealed with its opening animation, after
// which it raises `single_reward_play_end`; a skipped reveal shows it at once. A press on it
// shows its name and amount in the tooltip; a finger resting on it drags the card list.
class PrizeCard : public engine::Control {
public:
    static constexpr engine::Vec2 card_size{140, 176};
    static constexpr double open_fps = 24;

    PrizeCard(const ShopParts& parts, int n, const Prize& prize, bool animated);
    ~PrizeCard() override;
    const char* type_name() const override { return "PrizeCard"; }

    // The opening animation is over (or was never played).
    bool is_opened() const { return m_opened; }
    const Prize& prize() const { return m_prize; }
    // A finger resting on the card (true) or gone from it (false): the card list follows it.
    engine::Sink<bool> list_drag() { return m_drag.changed(); }

    void process(double dt) override;
    void describe(nlohmann::json& out) const override;

private:
    engine::Task open();
    void show_tooltip();

    ShopParts m_parts;
    Prize m_prize;
    engine::Button* m_back = nullptr;
    engine::AnimatedSprite* m_anima = nullptr;
    bool m_opened = false;
    ListDrag m_drag;
};

}  // namespace game
