#include "art/PlanetLooks.h"

#include <array>

#include "art/Palette.h"
#include "art/Shade.h"

namespace game {

using engine::Color;
using K = PlanetKind;

namespace {

struct NamedPlanet {
    K kind;
    std::uint32_t low, high, accent, air;
    bool ringed = false, rift = false, rainbow = false;
    double glow = 0;
    double clouds = 1;
};

// In planet texture order of the default table.
constexpr std::array<NamedPlanet, 36> named_planets{{
    {K::Rock, 0x3e3a3c, 0x8a8480, 0x2a2628, 0xc8c0b8},                // 灰烬星 burnt-out ash
    {K::Ocean, 0x22401f, 0x46683a, 0xc0ccc8, 0xd0f0e0, false, false, false, 0, 0.25},  // 苔原星 dark green moss on frost
    {K::Gas, 0x7a3218, 0xc0683a, 0x4a1c10, 0xffb08a},                 // 锈岩星 russet strata
    {K::Gas, 0xc09858, 0xead29c, 0x8a6a3a, 0xffe8b8},                 // 沙蚀星 sandstorms
    {K::Ocean, 0x2e4a3e, 0x5a5a38, 0x7a7048, 0xc8d8c8, false, false, false, 0, 1.6},   // 雾沼星 fog over a swamp
    {K::Rock, 0x5e5650, 0xa89a8a, 0x3a3430, 0xd8d0c8},                // 碎石星 cratered rubble
    {K::Rock, 0x4e1414, 0x9a3424, 0x2a0a0a, 0xff8a7a},                // 赤铁星 iron-blood red
    {K::Gas, 0xd0801c, 0xf8c050, 0x9a5a10, 0xffd890},                 // 琥珀星 amber hills
    {K::Ice, 0x9ac8ec, 0xf0faff, 0x4a88c8, 0xe0f4ff},                 // 寒霜星 eternal frost
    {K::Gas, 0x4a2e6a, 0xf0a060, 0x2a1840, 0xffc0a0, true},           // 暮光星 dusk
    {K::Toxic, 0x9a8a10, 0xf0e050, 0xd0c020, 0xfff0a0},               // 硫磺星 yellow sulphur
    {K::Toxic, 0x184a20, 0x58a838, 0x2e7a1e, 0xb8f0a0},               // 藤蔓星 vines
    {K::Ice, 0x0e6a44, 0x6af0b0, 0x0a4a30, 0x9affd0, false, false, false, 0.3},  // 翡翠星 emerald forest
    {K::Lava, 0x2a1410, 0x5a2a1e, 0xff6a10, 0xff9a5a},                // 熔心星 lava rivers
    {K::Ocean, 0x1a58b8, 0x4a9a48, 0xe0cc8a, 0x9fd8ff},               // 潮汐星 tidal seas
    {K::Ice, 0x5a7ac8, 0xd0f0ff, 0x8a5ad0, 0xc0e0ff, false, false, false, 0.2},  // 晶簇星 crystal spikes
    {K::Gas, 0x2e3a58, 0x7a8aa8, 0x141c30, 0xb8d0ff},                 // 风暴星 storm clouds
    {K::Rock, 0xb4ae9e, 0xf2eee2, 0x7a7462, 0xf0e8d8},                // 骨原星 bone plains
    {K::Ice, 0x5a1e9a, 0xd0a0ff, 0x3a1070, 0xe0b8ff, false, false, false, 0.35}, // 紫晶星 amethyst shell
    {K::Gas, 0x22226a, 0x6a6ae0, 0xfff07a, 0xb0b0ff},                 // 雷鸣星 ball lightning
    {K::Rock, 0x2a2834, 0x5e5a6a, 0x050408, 0xa0a0c0, false, true},   // 深渊星 the great rift
    {K::Ocean, 0x08080e, 0x58565a, 0x2a282c, 0xa8a0b0},               // 冥河星 black rivers
    {K::Gas, 0xff6a6a, 0x6ad0ff, 0xa0ff8a, 0xe0f0ff, false, false, true},        // 虹光星 auroras
    {K::Ice, 0x3a5a30, 0x9ab070, 0x24361a, 0xd0e8a0},                 // 鳞甲星 scaled crust
    {K::Gas, 0xd8c890, 0xfff8e0, 0xc0a060, 0xfff4c0, false, false, false, 0.45}, // 圣辉星 glowing altar
    {K::Rock, 0x5a2c1e, 0xb0704a, 0x2a140c, 0xffb890, false, true},   // 龙脊星 dragon's spine
    {K::Lava, 0x0c0e1c, 0x22263a, 0x6af0ff, 0x7a8ad0},                // 永夜星 glowing ores in the dark
    {K::Lava, 0x8a3a10, 0xd07020, 0xffe07a, 0xffd0a0},                // 炽阳星 melted glass
    {K::Toxic, 0x142458, 0x3a7aff, 0x9ad8ff, 0x9ac8ff, false, false, false, 0.3}, // 幽魂星 blue phosphor
    {K::Rock, 0xb09048, 0xf0d890, 0x7a6030, 0xffe8a8, true},          // 星冠星 crowned by its ring
    {K::Gas, 0x3a3448, 0x8a7a9a, 0x201a2a, 0xc0b0d0},                 // 终焉星 the last star
    {K::Lava, 0x8a7050, 0xd8c090, 0xffe8a0, 0xfff0c0},                // 神骸星 a god's remains
    {K::Toxic, 0x0a0618, 0x5a2a9a, 0xd070ff, 0xb080ff, false, true},  // 虚空星 half sunk in the void
    {K::Toxic, 0xff5ad0, 0x5ad0ff, 0x8a2aa8, 0xffb0f0, false, false, false, 0.25}, // 创世星 nebula
    {K::Gas, 0x2a3a8a, 0xf0d070, 0x1a2060, 0xfff0b0, true},           // 天穹星 the throne
    {K::Rock, 0x7a5a2a, 0xd0a860, 0x4a3418, 0xffe0a0},                // 万蛹星 honeyed pupae
}};

}  // namespace

PlanetLook planet_look(int texture, int grade) {
    if (texture >= 0 && texture < static_cast<int>(named_planets.size())) {
        const NamedPlanet& n = named_planets[static_cast<std::size_t>(texture)];
        return {n.kind, Color::hex(n.low), Color::hex(n.high), Color::hex(n.accent), Color::hex(n.air), n.ringed, n.rift, n.rainbow, n.glow, n.clouds};
    }
    PlanetLook l;
    l.kind = static_cast<K>(((texture % 6) + 6) % 6);
    const Color tint = palette::quality_body(grade);
    l.low = mix(Color::hex(0x6b5448), tint, 0.28);
    l.high = mix(Color::hex(0xb39277), tint, 0.28);
    l.accent = Color::hex(0xff7a1a);
    l.air = shade(tint, 0.25);
    return l;
}

}  // namespace game
