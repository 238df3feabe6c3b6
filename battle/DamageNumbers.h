#pragma once
#include "engine/scene/Node.h"

namespace game {

class Ledger;

// Numbers that float up from where a blow landed and fade, so a fight shows what each
// hit did. A big fight keeps the newest few dozen; older ones give way early.
class DamageNumbers : public engine::Node {
public:
    static constexpr int max_shown = 24;
    static constexpr double rise = 46, seconds = 0.8;

    DamageNumbers() : engine::Node("DamageNumbers") {}
    const char* type_name() const override { return "DamageNumbers"; }

    // Numbers are written as every other number on screen, in the player's notation, and
    // those afloat are written again when it changes. Without a ledger, the suffix ladder.
    void write_with(Ledger& ledger);
    // `at` in the field's space; fighters hurt show red, enemies and the hive gold.
    void show(engine::Vec2 at, double amount, bool to_fighter);

private:
    std::string text_of(double amount) const;
    void rewrite();

    const Ledger* m_ledger = nullptr;
};

}  // namespace game
