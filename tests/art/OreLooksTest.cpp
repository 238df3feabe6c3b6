#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "ColourFamily.h"
#include "art/OreArt.h"

namespace game {
namespace {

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
        EXPECT_EQ(test::colour_family(img, 0, img.height()), it->second) << name;
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(family_of_name.size())) << "a named ore is missing from the table";
}

}  // namespace
}  // namespace game
