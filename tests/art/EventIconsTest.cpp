#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "art/EventIconArt.h"

namespace game {
namespace {

double mean_difference(const engine::Image& a, const engine::Image& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels().size(); ++i) {
        const auto& p = a.pixels()[i];
        const auto& q = b.pixels()[i];
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    return sum / (3.0 * a.pixels().size());
}

// Each event of the default table names a picture of its own, and no two of those
// pictures are alike (one antenna no longer stands for a storm, a spore cloud and a rift).
TEST(EventIcons, EveryEventNamesAPictureOfItsOwn) {
    std::ifstream in(std::string(STARHIVE_SOURCE_DIR) + "/file/adventure.json");
    std::map<int, std::string> event_of_icon;
    const auto events = nlohmann::json::parse(in)["data"];
    ASSERT_GT(events.size(), 30u);
    for (const auto& e : events) {
        const int icon = e["adventure_icon"];
        const std::string name = e["adventure_name"];
        const auto [it, fresh] = event_of_icon.emplace(icon, name);
        EXPECT_TRUE(fresh) << name << " shares picture " << icon << " with " << it->second;
    }
    std::vector<std::pair<std::string, engine::Image>> pictures;
    for (const auto& [icon, name] : event_of_icon) pictures.emplace_back(name, paint_event_icon(icon, 64));
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(mean_difference(pictures[i].second, pictures[j].second), 4.0) << pictures[i].first << " and " << pictures[j].first;
}

}  // namespace
}  // namespace game
