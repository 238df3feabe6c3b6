#include "battle/DamageNumbers.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Label.h"

namespace game {

void DamageNumbers::show(engine::Vec2 at, double amount, bool to_fighter) {
    if (!(amount > 0)) return;
    int alive = 0;
    for (auto& c : children())
        if (!c->is_queued_for_deletion()) ++alive;
    for (auto& c : children()) {
        if (alive < max_shown) break;
        if (!c->is_queued_for_deletion()) {
            c->queue_free();
            --alive;
        }
    }
    const engine::Vec2 size{120, 36};
    auto* label = add<engine::Label>("Damage", currency_unit_mapping(std::ceil(amount)), 28.0);
    label->size = size;
    label->style.bold = true;
    label->style.align = engine::TextAlign::Center;
    label->style.color = to_fighter ? engine::Color::hex(0xff6b5a) : engine::Color::hex(0xffd166);
    label->style.outline = engine::Color(20, 10, 10, 220);
    label->position = at - engine::Vec2{size.x / 2, size.y + 20};
    engine::Tween* t = label->create_tween();
    t->property(label, engine::Tween::Property::Position, label->position - engine::Vec2{0, rise}, seconds,
                engine::Ease::QuadOut);
    t->parallel().property(label, engine::Tween::Property::Opacity, 0.0, seconds, engine::Ease::QuadIn);
    t->callback([label] { label->queue_free(); });
}

}  // namespace game
