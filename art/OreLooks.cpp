#include "art/OreLooks.h"

#include <array>

#include "art/OreArt.h"

namespace game {

using engine::Color;
using F = OreForm;

namespace {

struct NamedOre {
    F form;
    std::uint32_t main, second;
    bool metal = false;
};

// In ore texture order of the default table.
constexpr std::array<NamedOre, 36> named_ores{{
    {F::Nugget, 0xa8742e, 0x6e4a1e},          // 赭石 ochre: a yellow-brown lump
    {F::Cluster, 0xd8783a, 0xffb07a, true},   // 铜晶 copper crystals
    {F::Grains, 0x50545c, 0xb8c0cc, true},    // 铁砂 iron sand
    {F::Emerald, 0xe8eef8, 0xffffff},         // 石英 milky quartz
    {F::Flakes, 0x8e8a84, 0xc8c4ba, true},    // 云母 silvery mica sheets
    {F::Banded, 0x2fa860, 0x0f5a30},          // 孔雀石 banded malachite
    {F::Emerald, 0x9aa2ac, 0xd8dee6, true},   // 锡晶 tin
    {F::Drop, 0xe8902a, 0x8a4a10},            // 琥珀 amber
    {F::Cluster, 0x8ff0ff, 0xe8fdff},         // 冰晶 ice crystals
    {F::Banded, 0xc83a30, 0xf4d0b8},          // 玛瑙 red banded agate
    {F::Kite, 0xf0d830, 0xfff6a0},            // 硫晶 sulphur
    {F::Kite, 0x24222c, 0x6a6a8a},            // 黑曜石 black obsidian glass
    {F::Pearl, 0x2fb86a, 0x9affc0},           // 翡翠 jade cabochon
    {F::Core, 0xff3a1a, 0x4a1410},            // 熔岩核 lava core in a cracked crust
    {F::Emerald, 0x4fd0dc, 0xc0fbff},         // 海蓝晶 aquamarine
    {F::Cluster, 0xe4f0ff, 0xffffff},         // 水晶簇 rock crystal cluster
    {F::Veined, 0x2a3a8a, 0xfff07a},          // 雷纹石 dark stone with lightning veins
    {F::Pear, 0xf0e6d0, 0xd04040},            // 骨髓晶 ivory
    {F::Cluster, 0x9a4ae0, 0xe0b8ff},         // 紫晶 amethyst
    {F::Emerald, 0xf06aa0, 0xffc0d8},         // 电气石 pink tourmaline
    {F::Core, 0x3a62ff, 0x10163a},            // 深渊石 abyss stone, a deep blue glow
    {F::Nugget, 0x26282e, 0x5aff8a, true},    // 冥铁 black iron with a ghost-green sheen
    {F::Rainbow, 0xff6a6a, 0x6ad0ff},         // 虹彩石 iridescent
    {F::Scales, 0x3a9a5a, 0xffd870},          // 龙鳞石 green scales edged in gold
    {F::Brilliant, 0xffe88a, 0xffffff},       // 圣辉石 holy light
    {F::Pear, 0xc01828, 0xff7a7a},            // 龙血晶 dragon's blood
    {F::Pearl, 0x8ff0dc, 0xffffff},           // 夜明珠 glowing pearl
    {F::Kite, 0xff8a1a, 0xffe07a},            // 日炎晶 sun flame
    {F::Drop, 0x6a9aff, 0xe0ecff},            // 魂晶 soul, a pale blue wisp
    {F::Ringed, 0x9a7ae0, 0xe8dcff},          // 星环石 ringed star stone
    {F::Kite, 0xf0c040, 0xfff4c0},            // 时光结晶 time crystal
    {F::Emerald, 0xf2ece0, 0xffd870},         // 神骸晶 pearly relic
    {F::Cluster, 0x5a1aa0, 0xd070ff},         // 虚空晶 void crystal
    {F::Core, 0xff5ad0, 0x2a0a3a},            // 创世晶核 genesis core of nebula pink
    {F::Nugget, 0xffc830, 0xfff0a0, true},    // 星辉金 star gold
    {F::Drop, 0xd87a20, 0x5a3010},            // 古蛹琥珀 amber with a pupa inside
}};

}  // namespace

OreLook ore_look(int texture, int quality) {
    if (texture >= 0 && texture < static_cast<int>(named_ores.size())) {
        const NamedOre& n = named_ores[static_cast<std::size_t>(texture)];
        return {n.form, Color::hex(n.main), Color::hex(n.second), n.metal};
    }
    const F cuts[] = {F::Brilliant, F::Cluster, F::Emerald, F::Pear, F::Nugget, F::Kite};
    const Color c = gem_colour(quality, texture);
    return {cuts[((texture + quality) % 6 + 6) % 6], c, c, false};
}

}  // namespace game
