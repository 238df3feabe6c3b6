#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "art/ArtSet.h"
#include "art/BattleArt.h"

namespace game {
namespace {

std::vector<bool> outline_of(const engine::Image& img) {
    std::vector<bool> m;
    m.reserve(img.pixels().size());
    for (const auto& p : img.pixels()) m.push_back(p.a > 96);
    return m;
}

// Shared area over joint area of two outlines of one size.
double overlap(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0, either = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either == 0 ? 1.0 : double(both) / either;
}

int area(const std::vector<bool>& m) {
    int n = 0;
    for (bool v : m) n += v;
    return n;
}

// Rows from the first to the last that hold any of the shape: the figure's length.
int length(const std::vector<bool>& m, int width) {
    int first = -1, last = -1;
    for (std::size_t i = 0; i < m.size(); ++i)
        if (m[i]) {
            const int row = static_cast<int>(i) / width;
            if (first < 0) first = row;
            last = row;
        }
    return first < 0 ? 0 : last - first + 1;
}

// Every fighter and every defender of the default tables is its own shape, not a recolour of
// another: no two first walk frames share most of their outline.
TEST(ActorArt, EveryUnitAndEnemyHasAnOutlineOfItsOwn) {
    const ArtCounts counts;
    const ArtSet art = build_art(counts, 7);
    std::vector<std::pair<std::string, std::vector<bool>>> outlines;
    for (const auto* list : {&counts.units, &counts.enemies})
        for (const ActorArt& a : *list) outlines.emplace_back(a.walk, outline_of(*art.battle_frames.frame(a.walk, 0)));
    ASSERT_EQ(outlines.size(), 18u);
    for (std::size_t i = 0; i < outlines.size(); ++i)
        for (std::size_t j = i + 1; j < outlines.size(); ++j)
            EXPECT_LT(overlap(outlines[i].second, outlines[j].second), 0.8) << outlines[i].first << " and " << outlines[j].first;
}

// A grade shows in size: each grade's units are longer in their portrait than the grade
// below (wings spread sideways, so length, not area); and a locked unit's picture is its
// own outline, dark, with the same shape.
TEST(ActorArt, HigherGradesAreBiggerAndTheLockedPortraitIsTheUnitsOwnOutline) {
    const ArtCounts counts;
    const ArtSet art = build_art(counts, 7);
    std::map<int, std::vector<int>> lengths;
    for (const ActorArt& unit : counts.units) {
        const std::string strip = portrait_strip(unit.walk);
        ASSERT_EQ(art.battle_frames.frame_count(strip), 2) << strip;
        const engine::Image& open = *art.battle_frames.frame(strip, 0);
        const engine::Image& locked = *art.battle_frames.frame(strip, 1);
        lengths[unit.quality].push_back(length(outline_of(open), open.width()));
        std::vector<bool> core;
        for (const auto& p : open.pixels()) core.push_back(p.a > 200);
        int dark_inside = 0;
        for (std::size_t i = 0; i < core.size(); ++i) {
            const auto& p = locked.pixels()[i];
            dark_inside += core[i] && p.a > 200 && p.r + p.g + p.b < 3 * 40;
        }
        EXPECT_GT(dark_inside, area(core) * 95 / 100) << strip;
    }
    double previous = 0;
    for (const auto& [grade, list] : lengths) {
        double mean = 0;
        for (int a : list) mean += a;
        mean /= list.size();
        EXPECT_GT(mean, previous * 1.04) << "grade " << grade;
        previous = mean;
    }
}

}  // namespace
}  // namespace game
