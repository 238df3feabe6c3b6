#pragma once
#include "engine/physics/PhysicsTypes.h"

namespace game::battle_layers {

using engine::layer_bit;

// Fighters lie on layer 3, enemies on 4 and the base on 5; the field's walls on 1 and
// projectiles on 6, which no one senses.
inline constexpr std::uint16_t wall = layer_bit(1);
inline constexpr std::uint16_t fighter = layer_bit(3);
inline constexpr std::uint16_t enemy = layer_bit(4);
inline constexpr std::uint16_t base = layer_bit(5);
inline constexpr std::uint16_t projectile = layer_bit(6);

inline constexpr std::uint16_t fighter_targets = enemy | base;
inline constexpr std::uint16_t enemy_targets = fighter;

}  // namespace game::battle_layers
