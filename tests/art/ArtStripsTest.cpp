/*
 * Builds art sets from small made-up tables and checks the strips, frame counts and pixels that
 * come out. The ArtStrips tests share one set, built with seed 42 before the first of them runs;
 * they only read it, so their order does not matter. The ArtBuild tests build sets of their own,
 * because they compare seeds or feed in odd counts. The last test needs no pictures and checks the
 * level arithmetic alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/ArtSet.h"
#include "art/BattleArt.h"
#include "art/CurrencyArt.h"

namespace game {
namespace {

// Small counts keep the builds quick; odd numbers catch off-by-one frame loops, and event
// and buff counts past their motif sets exercise the repeats.
ArtCounts small_counts() {
    ArtCounts c;
    c.planet_textures = 5;
    // Three grades for five planets, and below two qualities for four ores: the build must also
    // cope with pictures whose level is not given.
    c.planet_grades = {1, 6, 3};
    c.ore_textures = 4;
    c.ore_qualities = {5, 1};
    c.mine_textures = 3;
    c.event_icons = 13;
    c.buff_icons = 17;
    c.gift_qualities = 7;
    c.units = {{"ant_walk", "ant_hit", "ant_die", "", 0, 2}, {"wasp_walk", "wasp_hit", "wasp_die", "", 1, 5}};
    c.enemies = {{"mite_walk", "mite_hit", "mite_die", "mite_idle", 1, 3}};
    c.background_textures = {"dune", "ice_field"};
    return c;
}

// Counts the pixels with alpha above 16, so a faint haze does not pass for a drawn picture.
int visible_pixels(const engine::Image& img) {
    int n = 0;
    for (const auto& p : img.pixels()) n += p.a > 16;
    return n;
}

// One row of the strip table: the frame count expected of a strip, with the atlas given by the
// name that ArtStrips::atlas resolves.
struct StripCase {
    const char* atlas;
    std::string strip;
    int frames;
};

// Holds the one art set these tests share, so the pictures are painted once and not again for each
// test. Backgrounds have no name in atlas(); tests reach them through s_art.
class ArtStrips : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_art = new ArtSet(build_art(small_counts(), 42)); }
    // The pointer is cleared so that it does not dangle if the suite is set up again, as in a
    // repeated run.
    static void TearDownTestSuite() { delete s_art; s_art = nullptr; }
    static const engine::Atlas& atlas(const std::string& name) {
        if (name == "photo_frames") return s_art->photo_frames;
        if (name == "battle_frames") return s_art->battle_frames;
        if (name == "gift_resource") return s_art->gift_resource;
        if (name == "effects") return s_art->effects;
        // Any name not matched above ends here, not only "ui"; a misspelt atlas name therefore
        // shows up as a wrong frame count, not as an unknown atlas.
        return s_art->ui;
    }
    static ArtSet* s_art;
};
ArtSet* ArtStrips::s_art = nullptr;

TEST_F(ArtStrips, EveryScreenStripHasTheFramesTheCountsAskFor) {
    // Where a strip follows small_counts() the number is written out again, such as 13 for
    // thing_icon from event_icons and 17 for intensify_icon from buff_icons, so a changed count
    // there needs a change here.
    const std::vector<StripCase> cases = {
        {"photo_frames", "currency_icon", 13},      {"photo_frames", "big_currency_icon", 13},
        {"photo_frames", "planet", 5},              {"photo_frames", "planet_mask", 5},
        {"photo_frames", "little_planet", 5},       {"photo_frames", "planet_level", 7},
        {"photo_frames", "ore", 4},                 {"photo_frames", "ore_mask", 4},
        {"photo_frames", "unlock_mine", 3},         {"photo_frames", "lock_mine", 3},
        {"photo_frames", "thing_icon", 13},         {"photo_frames", "intensify_icon", 17},
        {"battle_frames", "role_quality", 5},       {"battle_frames", "role_mask", 5},
        {"battle_frames", "select_role_quality", 5}, {"battle_frames", "role_type", 2},
        {"battle_frames", "lock_tag", 2},           {"battle_frames", "ant_walk", walk_frames},
        {"battle_frames", "ant_hit", hit_frames},   {"battle_frames", "ant_die", death_frames},
        {"battle_frames", "wasp_walk", walk_frames}, {"battle_frames", "mite_walk", walk_frames},
        {"battle_frames", "mite_idle", idle_frames}, {"battle_frames", "mite_die", death_frames},
        {"gift_resource", "gift_quality", 7},
        {"effects", "box1", 10},                    {"effects", "box2", 10},
        {"effects", "box3", 10},                    {"effects", "card_open", 10},
        {"effects", "score_light", 1},              {"ui", "item_time", 1},
        {"ui", "item_gg", 1},                       {"ui", "item_coin_2", 1},
        {"ui", "speaker", 1},                       {"ui", "arrow_left", 1},
        {"ui", "arrow_right", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.atlas) + "/" + c.strip);
        const auto& a = atlas(c.atlas);
        // The count must hold before the loop asks for frames by index; a mismatch ends the test
        // at this strip, which the trace names.
        ASSERT_EQ(a.frame_count(c.strip), c.frames);
        for (int i = 0; i < c.frames; ++i) {
            auto f = a.frame(c.strip, i);
            ASSERT_TRUE(f);
            // More than a twentieth of the frame must be visible: a 64 by 64 frame has 4096
            // pixels, 4096 / 20 is 204 in whole numbers, so 205 pixels pass and 204 fail.
            EXPECT_GT(visible_pixels(*f), f->width() * f->height() / 20) << "frame " << i << " is nearly empty";
        }
    }
    // Nothing but the named actor strips beyond the fixed ones (an empty idle name adds none).
    EXPECT_FALSE(atlas("battle_frames").has_strip(""));
}

TEST_F(ArtStrips, AnimationsUiAndBackgroundsExist) {
    for (const char* s : {"unlocking1", "unlocking2", "unlocking3", "unlocking4", "explore_planet", "explore_thing",
                          "box1", "box2", "box3", "go_battle", "down_battle", "hatch", "burst", "hit", "coin",
                          "star_dust", "carrier_walk", "insect_hit", "hint", "bullet_role", "bullet_enemy",
                          "enemy_base"}) {
        SCOPED_TRACE(s);
        // Only presence matters for these strips, so their lengths may change freely; the two
        // whose length other code relies on are pinned below.
        EXPECT_GE(atlas("effects").frame_count(s), 1);
    }
    // Carriers and mine insects start at a random frame 0..7.
    EXPECT_EQ(atlas("effects").frame_count("carrier_walk"), 8);
    EXPECT_EQ(atlas("effects").frame_count("insect_hit"), 8);
    for (const char* s : {"panel", "button_cyan", "button_gold", "button_grey", "bar_back", "bar_fill", "slot_frame"})
        EXPECT_EQ(atlas("ui").frame_count(s), 1) << s;
    // The last two names come from background_textures in small_counts(); the first three are not
    // listed there and must be made regardless.
    for (const char* s : {"main", "galaxy", "battle", "dune", "ice_field"}) {
        ASSERT_TRUE(s_art->backgrounds.frame(s, 0)) << s;
        EXPECT_FALSE(s_art->backgrounds.frame(s, 0)->empty());
    }
    // Backgrounds are opaque: nothing of the clear colour shows through.
    for (const auto& p : s_art->backgrounds.frame("dune", 0)->pixels()) ASSERT_EQ(p.a, 255);
}

TEST_F(ArtStrips, MasksAreSilhouettesOfTheSameOutline) {
    for (auto [pic, mask, n] : {std::tuple{"planet", "planet_mask", 5}, std::tuple{"ore", "ore_mask", 4}}) {
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(std::string(pic) + " " + std::to_string(i));
            auto p = atlas("photo_frames").frame(pic, i);
            auto m = atlas("photo_frames").frame(mask, i);
            // Equal sizes come first because the pixel loop uses one index for both pictures.
            ASSERT_EQ(p->width(), m->width());
            ASSERT_EQ(p->height(), m->height());
            // The top left pixel sets the colour for the whole mask. Colour is compared whatever
            // the alpha, so even fully clear pixels must carry the mask's dark colour.
            const engine::Color first_dark = m->pixels()[0];
            for (std::size_t k = 0; k < p->pixels().size(); ++k) {
                ASSERT_EQ(m->pixels()[k].a, p->pixels()[k].a) << "pixel " << k;
                const auto c = m->pixels()[k];
                // The three channels must sum to less than 240, a mean below 80: (70, 80, 89)
                // passes and (70, 80, 90) does not.
                ASSERT_LT(c.r + c.g + c.b, 3 * 80) << "mask is not dark at " << k;
                ASSERT_TRUE(c.r == first_dark.r && c.g == first_dark.g && c.b == first_dark.b);
            }
        }
    }
}

TEST_F(ArtStrips, LockedMineIsTheBuiltMineGreyed) {
    auto built = atlas("photo_frames").frame("unlock_mine", 1);
    auto locked = atlas("photo_frames").frame("lock_mine", 1);
    ASSERT_EQ(built->width(), locked->width());
    double sat_built = 0, sat_locked = 0;
    for (std::size_t k = 0; k < built->pixels().size(); ++k) {
        // The gap between the strongest and weakest channel serves as the measure of colour: a
        // grey gives 0, while (200, 120, 40) gives 160.
        auto s = [](engine::Color c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); };
        // Each picture is filtered by its own alpha, since the padlock may cover pixels the rig
        // leaves clear. Soft edges are left out of both sums.
        if (built->pixels()[k].a > 200) sat_built += s(built->pixels()[k]);
        if (locked->pixels()[k].a > 200) sat_locked += s(locked->pixels()[k]);
    }
    // The padlock adds some colour back, but far less than the built rig has.
    EXPECT_LT(sat_locked, sat_built * 0.6);
}

// Two builds with seed 7 must agree in each atlas, while seed 8 must change at least the first
// planet and the main background. Other strips are not required to depend on the seed.
TEST(ArtBuild, SameSeedSamePixelsOtherSeedOtherPlanets) {
    ArtCounts c = small_counts();
    const ArtSet a = build_art(c, 7), b = build_art(c, 7), other = build_art(c, 8);
    auto same_atlas = [](const engine::Atlas& x, const engine::Atlas& y) {
        // Names are compared first, so that each strip looked up in y below is known to exist
        // there.
        if (x.strip_names() != y.strip_names()) return false;
        for (auto& s : x.strip_names())
            for (int i = 0; i < x.frame_count(s); ++i)
                if (x.frame(s, i)->pixels() != y.frame(s, i)->pixels()) return false;
        return true;
    };
    EXPECT_TRUE(same_atlas(a.photo_frames, b.photo_frames));
    EXPECT_TRUE(same_atlas(a.battle_frames, b.battle_frames));
    EXPECT_TRUE(same_atlas(a.gift_resource, b.gift_resource));
    EXPECT_TRUE(same_atlas(a.effects, b.effects));
    EXPECT_TRUE(same_atlas(a.ui, b.ui));
    EXPECT_TRUE(same_atlas(a.backgrounds, b.backgrounds));
    EXPECT_NE(a.photo_frames.frame("planet", 0)->pixels(), other.photo_frames.frame("planet", 0)->pixels());
    EXPECT_NE(a.backgrounds.frame("main", 0)->pixels(), other.backgrounds.frame("main", 0)->pixels());
    // Every picture has its own id, so a renderer's texture cache cannot mix them up.
    EXPECT_NE(a.photo_frames.frame("planet", 0)->id(), b.photo_frames.frame("planet", 0)->id());
    EXPECT_NE(a.photo_frames.frame("planet", 0)->id(), a.photo_frames.frame("planet_mask", 0)->id());
}

TEST(ArtBuild, OddCountsGiveEmptyOrMinimalStripsWithoutFailing) {
    ArtCounts c;
    c.planet_textures = 0;
    // A negative count must behave as zero and give an empty strip, not a failure.
    c.ore_textures = -4;
    c.mine_textures = 0;
    c.event_icons = 0;
    c.buff_icons = 0;
    c.gift_qualities = 0;
    // Both grades lie outside any sensible range and belong to planets that do not exist, yet the
    // build must get through.
    c.planet_grades = {99, -1};
    // A table naming a fixed strip must not replace it.
    c.units = {{"role_type", "", "", "", 0, 9}, {"twin_walk", "", "", "", 0, 0}, {"twin_walk", "", "", "", 1, 3}};
    c.enemies = {};
    // "main" is made even when no table lists it, so listing it here must still leave a single
    // frame.
    c.background_textures = {"main"};
    const ArtSet art = build_art(c, 1);
    EXPECT_EQ(art.photo_frames.frame_count("planet"), 0);
    EXPECT_EQ(art.photo_frames.frame_count("ore"), 0);
    EXPECT_EQ(art.photo_frames.frame_count("currency_icon"), currency_icon_count);
    // Two is the length of the fixed strip; the unit that borrows its name must not add walk
    // frames to it or put its own in its place.
    EXPECT_EQ(art.battle_frames.frame_count("role_type"), 2);
    // Two units share this walk strip, and it must hold one walk cycle, not two joined end to end.
    EXPECT_EQ(art.battle_frames.frame_count("twin_walk"), walk_frames);
    // Unlike planets and ores, gift qualities never drop to an empty strip: a count of 0 still
    // yields a frame.
    EXPECT_GE(art.gift_resource.frame_count("gift_quality"), 1);
    EXPECT_EQ(art.backgrounds.frame_count("main"), 1);
}

// The arguments are the given levels, the index, the number of items and the top level. The spread
// cases fit 1 + index * levels / count in whole numbers: index 6 of 36 over 6 levels gives 1 + 36
// / 36 = 2, and index 35 gives 1 + 210 / 36 = 6.
TEST(ArtCountsLevels, SpreadsEvenlyUnlessGiven) {
    EXPECT_EQ(ArtCounts::level_of({}, 0, 36, 6), 1);
    EXPECT_EQ(ArtCounts::level_of({}, 35, 36, 6), 6);
    EXPECT_EQ(ArtCounts::level_of({}, 6, 36, 6), 2);
    EXPECT_EQ(ArtCounts::level_of({4}, 0, 36, 6), 4);
    EXPECT_EQ(ArtCounts::level_of({9}, 0, 36, 6), 6);   // clamped to the top level
    EXPECT_EQ(ArtCounts::level_of({0}, 0, 36, 5), 1);   // not given: spread
    // With no items there is nothing to divide by, so the answer falls back to level 1.
    EXPECT_EQ(ArtCounts::level_of({}, 3, 0, 5), 1);
}

}  // namespace
}  // namespace game
