#include "mining/OutputTip.h"

#include "core/UiStyle.h"
#include "engine/scene/Tween.h"
#include "mining/MineLabels.h"

namespace game {

OutputTip::OutputTip(const std::string& value, engine::Vec2 at) : engine::Label("OutputTip", output_tip_text(value), 24) {
    position = at + offset;
    size = {120, 30};
    vcenter = false;
    style.bold = true;
    style.color = palette::gold_light;
    style.outline = engine::Color(40, 20, 0, 220);
    auto* t = create_tween();
    t->property(this, engine::Tween::Property::Position, position + engine::Vec2{0, -rise}, duration, engine::Ease::QuadOut);
    t->parallel().value(0.0, 1.0, duration, [this](double k) { opacity = k < 0.6 ? 1.0 : 1.0 - (k - 0.6) / 0.4; });
    t->callback([this] { queue_free(); });
}

}  // namespace game
