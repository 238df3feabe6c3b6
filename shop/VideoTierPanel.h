#pragma once
#include "engine/ui/Control.h"
#include "shop/ShopParts.h"

namespace engine {
class Button;
class Label;
class TextureRect;
}  // namespace engine

namespace game {

// The shop's daily-total panel: today's rewarded videos against the tier on show
// (`SumAdvDesc`), the claim button `SumAdvButton` with the tier's prize, or `MaxDesc` once
// both tiers are claimed.
class VideoTierPanel : public engine::Panel {
public:
    static constexpr engine::Vec2 panel_size{660, 150};

    explicit VideoTierPanel(const ShopParts& parts);
    const char* type_name() const override { return "VideoTierPanel"; }

    void refresh();

private:
    ShopParts m_parts;
    engine::Label* m_desc = nullptr;
    engine::Button* m_button = nullptr;
    engine::Label* m_button_num = nullptr;
    engine::TextureRect* m_button_icon = nullptr;
    engine::Label* m_max = nullptr;
};

}  // namespace game
