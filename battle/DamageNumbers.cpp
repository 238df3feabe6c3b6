/*
 * Adds one label per blow, lets a tween lift and fade it, and frees it at the end. Each label
 * keeps its amount beside its text, so a change of notation can rewrite those still afloat. show
 * also works before write_with has supplied a ledger, as text_of then falls back to
 * currency_unit_mapping.
 */
#include "battle/DamageNumbers.h"

#include <cmath>

#include "core/Ledger.h"
#include "core/NumberFormat.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Label.h"

namespace game {

namespace {
// A floating number that remembers the blow it shows, to be written again.
class DamageLabel : public engine::Label {
public:
    DamageLabel(double amount, std::string text) : engine::Label("Damage", std::move(text), 28.0), amount(amount) {}
    const double amount;
};
}  // namespace

void DamageNumbers::write_with(Ledger& ledger) {
    m_ledger = &ledger;
    ledger.on_display_change(life(), [this] { rewrite(); });
    rewrite();
}

std::string DamageNumbers::text_of(double amount) const {
    return m_ledger ? m_ledger->number_text(amount) : currency_unit_mapping(amount);
}

void DamageNumbers::rewrite() {
    for (auto& c : children())
        if (auto* label = dynamic_cast<DamageLabel*>(c.get())) label->text = text_of(label->amount);
}

void DamageNumbers::show(engine::Vec2 at, double amount, bool to_fighter) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(amount > 0)) return;
    int alive = 0;
    for (auto& c : children())
        if (!c->is_queued_for_deletion()) ++alive;
    for (auto& c : children()) {
        // With 24 alive one is queued for deletion, which leaves room for the new label under the
        // cap.
        if (alive < max_shown) break;
        if (!c->is_queued_for_deletion()) {
            c->queue_free();
            --alive;
        }
    }
    const engine::Vec2 size{120, 36};
    const double shown = std::ceil(amount);
    auto* label = add<DamageLabel>(shown, text_of(shown));
    label->size = size;
    label->style.bold = true;
    label->style.align = engine::TextAlign::Center;
    label->style.color = to_fighter ? engine::Color::hex(0xff6b5a) : engine::Color::hex(0xffd166);
    label->style.outline = engine::Color(20, 10, 10, 220);
    // Centres the label over the blow with its bottom edge 20 above it: for a blow at (100, 200)
    // the corner is (40, 144).
    label->position = at - engine::Vec2{size.x / 2, size.y + 20};
    engine::Tween* t = label->create_tween();
    t->property(label, engine::Tween::Property::Position, label->position - engine::Vec2{0, rise}, seconds,
                engine::Ease::QuadOut);
    t->parallel().property(label, engine::Tween::Property::Opacity, 0.0, seconds, engine::Ease::QuadIn);
    t->callback([label] { label->queue_free(); });
}

}  // namespace game
