#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "ColourFamily.h"
#include "art/BackgroundArt.h"
#include "art/PlanetArt.h"
#include "art/PlanetLooks.h"

namespace game {
namespace {

nlohmann::json default_planets() {
    std::ifstream in(std::string(STARHIVE_SOURCE_DIR) + "/file/planet.json");
    return nlohmann::json::parse(in)["data"];
}

// A planet looks like its description, as a sphere and as the ground under its mines: the
// ash world grey, the tundra's moss green, the rust rock russet, the sulphur world yellow...
// Planets whose description names no one colour are left out.
TEST(PlanetLooks, NamedPlanetsSphereAndGroundAreInTheColoursTheirDescriptionsGive) {
    const std::set<std::string> russet = {"brown", "orange", "red"};
    const std::map<std::string, std::set<std::string>> families = {
        {"灰烬星", {"grey"}},   {"苔原星", {"green"}},  {"锈岩星", russet},        {"沙蚀星", {"yellow", "orange"}},
        {"赤铁星", {"red"}},    {"琥珀星", {"orange"}}, {"寒霜星", {"white", "cyan", "blue"}}, {"硫磺星", {"yellow"}},
        {"藤蔓星", {"green"}},  {"翡翠星", {"green"}},  {"潮汐星", {"blue", "green", "cyan"}}, {"骨原星", {"white", "grey"}},
        {"紫晶星", {"purple"}}, {"冥河星", {"black", "grey"}}, {"永夜星", {"black", "cyan"}}, {"幽魂星", {"blue"}},
        {"创世星", {"pink", "purple"}},
    };
    int checked = 0;
    for (const auto& p : default_planets()) {
        const auto it = families.find(p["planet_name"].get<std::string>());
        if (it == families.end()) continue;
        const int texture = p["planet_texture"], grade = p["planet_lv"];
        const engine::Image sphere = paint_planet(texture, grade, 96, 7);
        const engine::Image ground = paint_surface(planet_look(texture, grade), texture, 7);
        // The lit upper half of the sphere; the night side is dark whatever the planet.
        const std::string on_sphere = test::colour_family(sphere, sphere.height() / 6, sphere.height() / 2);
        // The ground lies below the horizon, from about two fifths of the picture down.
        const std::string on_ground = test::colour_family(ground, ground.height() * 2 / 5, ground.height());
        EXPECT_TRUE(it->second.count(on_sphere)) << it->first << " sphere is " << on_sphere;
        EXPECT_TRUE(it->second.count(on_ground)) << it->first << " ground is " << on_ground;
        ++checked;
    }
    EXPECT_EQ(checked, static_cast<int>(families.size())) << "a named planet is missing from the table";
}

// No two planets of the default table share a ground or a planet picture.
TEST(PlanetLooks, EveryPlanetHasAGroundAndAPictureOfItsOwn) {
    std::set<std::string> grounds;
    std::set<int> textures;
    int planets = 0;
    for (const auto& p : default_planets()) {
        ++planets;
        grounds.insert(p["background_texture"].get<std::string>());
        textures.insert(p["planet_texture"].get<int>());
    }
    EXPECT_EQ(static_cast<int>(grounds.size()), planets);
    EXPECT_EQ(static_cast<int>(textures.size()), planets);
}

}  // namespace
}  // namespace game
