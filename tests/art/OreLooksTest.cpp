#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "art/OreArt.h"

namespace game {
namespace {

// The family a painted ore's mean colour falls in, as a player would name it.
std::string colour_family(const engine::Image& img) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (const auto& p : img.pixels())
        if (p.a > 200) {
            r += p.r;
            g += p.g;
            b += p.b;
            ++n;
        }
    if (n == 0) return "empty";
    r /= 255.0 * n;
    g /= 255.0 * n;
    b /= 255.0 * n;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const double v = hi, s = hi <= 0 ? 0 : (hi - lo) / hi;
    if (v < 0.28) return "black";
    if (s < 0.16) return v > 0.62 ? "white" : "grey";
    double h = 0;
    if (hi == r) h = 60 * std::fmod((g - b) / (hi - lo), 6.0);
    else if (hi == g) h = 60 * ((b - r) / (hi - lo) + 2);
    else h = 60 * ((r - g) / (hi - lo) + 4);
    if (h < 0) h += 360;
    if (h >= 10 && h < 50 && v < 0.62) return "brown";
    if (h < 12 || h >= 340) return "red";
    if (h < 40) return "orange";
    if (h < 70) return "yellow";
    if (h < 165) return "green";
    if (h < 200) return "cyan";
    if (h < 255) return "blue";
    if (h < 295) return "purple";
    return "pink";
}

// Every ore of the default table looks like its name says: its painted picture's colour is
// in the family the name calls for (ochre is brown, copper orange, obsidian black...).
TEST(OreLooks, EachNamedOreIsPaintedInTheColourItsNameCallsFor) {
    const std::map<std::string, std::string> family_of_name = {
        {"赭石", "brown"},    {"铜晶", "orange"},  {"铁砂", "grey"},     {"石英", "white"},  {"云母", "grey"},
        {"孔雀石", "green"},  {"锡晶", "grey"},    {"琥珀", "orange"},   {"冰晶", "cyan"},   {"玛瑙", "red"},
        {"硫晶", "yellow"},   {"黑曜石", "black"}, {"翡翠", "green"},    {"熔岩核", "red"},  {"海蓝晶", "cyan"},
        {"水晶簇", "white"},  {"雷纹石", "blue"},  {"骨髓晶", "white"},  {"紫晶", "purple"}, {"电气石", "pink"},
        {"深渊石", "blue"},   {"冥铁", "black"},   {"龙鳞石", "green"},  {"圣辉石", "yellow"}, {"龙血晶", "red"},
        {"夜明珠", "cyan"},   {"日炎晶", "orange"}, {"魂晶", "blue"},    {"星环石", "purple"}, {"时光结晶", "yellow"},
        {"神骸晶", "white"},  {"虚空晶", "purple"}, {"创世晶核", "pink"}, {"星辉金", "yellow"}, {"古蛹琥珀", "orange"},
    };
    std::ifstream in(std::string(STARHIVE_SOURCE_DIR) + "/file/ore.json");
    const auto ores = nlohmann::json::parse(in)["data"];
    int checked = 0;
    for (const auto& ore : ores) {
        const std::string name = ore["ore_name"];
        const auto it = family_of_name.find(name);
        if (it == family_of_name.end()) continue;  // rainbow-coloured or new: no one family
        const engine::Image img = paint_ore(ore["ore_texture"].get<int>(), ore["ore_quality"].get<int>(), 96);
        EXPECT_EQ(colour_family(img), it->second) << name;
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(family_of_name.size())) << "a named ore is missing from the table";
}

}  // namespace
}  // namespace game
