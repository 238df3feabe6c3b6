// Carriers leave the slots' names and buttons readable and free to press: the ground they
// walk on keeps clear of every slot's name and button row, and they are drawn beneath the
// slots, so leaving their own mine they pass under its buttons, never over them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/MinePos.h"
#include "engine/nav/NavRegion.h"
#include "mining/CarrierField.h"
#include "mining/MineSlot.h"
#include "mining/MineSlotFootprint.h"
#include "mining/PlanetView.h"
#include "mining/UpLevelEntry.h"
#include "support/GameFixture.h"

namespace game::testing {
namespace {

class SlotClearanceTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        boot_to_main_scene();
        for (const MinePos& p : table<MinePos>()) points.push_back({p.pos_x, p.pos_y});
        ASSERT_EQ(points.size(), 6u);
    }
    // A slot's name and button row, as laid out, in the view's space.
    std::vector<engine::Rect> bands(engine::Vec2 p) const {
        namespace F = mine_slot_footprint;
        std::vector<engine::Rect> out;
        for (const engine::Rect& b : {F::name_band, F::button_band}) out.push_back({p.x + b.x, p.y + b.y, b.w, b.h});
        return out;
    }
    std::vector<engine::Vec2> points;
};

bool inside(const engine::Rect& outer, const engine::Rect& r) {
    return r.x >= outer.x && r.y >= outer.y && r.x + r.w <= outer.x + outer.w && r.y + r.h <= outer.y + outer.h;
}

TEST_F(SlotClearanceTest, EverySlotsNameAndButtonsLieInTheRowsCarriersKeepClearOf) {
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i));
        const std::string slot = "PlanetView1/MineSlot" + std::to_string(i);
        auto* s = find_as<MineSlot>(slot);
        ASSERT_NE(s, nullptr);
        const std::vector<engine::Rect> rows = bands(points[static_cast<std::size_t>(i)]);
        std::vector<engine::Rect> parts;
        // Every state's parts, shown or not: the name, the price, the build bar, 立即完成, the 升级 tag.
        for (const char* name : {"MineType", "UnLockMine", "UnlockProgress", "RightNowUnLock"}) {
            auto* c = find_as<engine::Control>(slot + "/" + name);
            ASSERT_NE(c, nullptr) << name;
            parts.push_back(c->global_rect());
        }
        auto* up = find_as<UpLevelEntry>(slot + "/UpLevel");
        ASSERT_NE(up, nullptr);
        parts.push_back(up->tag_rect());
        parts.push_back(up->hint()->global_rect());
        for (const engine::Rect& r : parts) {
            bool kept_clear = false;
            for (const engine::Rect& row : rows) kept_clear = kept_clear || inside(row, r);
            EXPECT_TRUE(kept_clear) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        }
    }
}

TEST_F(SlotClearanceTest, CarriersWalkBeneathTheSlotsAndRoundEveryNameAndButtonRow) {
    auto* view = find_as<PlanetView>("PlanetView1");
    auto* field = find_as<CarrierField>("PlanetView1/Carriers");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->region().valid());
    for (int i = 0; i < view->child_count(); ++i) {
        if (dynamic_cast<MineSlot*>(view->child(i))) {
            EXPECT_LT(field->index_in_parent(), i) << "drawn over slot child " << i;
        }
    }

    std::vector<engine::Rect> rows;
    for (engine::Vec2 p : points)
        for (const engine::Rect& r : bands(p)) rows.push_back(r);
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (double shift : {-60.0, -30.0, 0.0, 30.0, 60.0}) {
            SCOPED_TRACE("slot " + std::to_string(i) + " shift " + std::to_string(shift));
            // Where the slot's spawner sends its carriers from.
            const engine::Vec2 from = points[i] + engine::Vec2{shift, 24};
            const engine::NavPath path = field->region().find_path(from, CarrierField::collection_point);
            ASSERT_TRUE(path.reaches_goal);
            // From where the walk leaves the mine's own ground to the collection point.
            for (std::size_t k = 1; k < path.points.size(); ++k) {
                const engine::Vec2 a = path.points[k - 1], b = path.points[k];
                const int steps = static_cast<int>((b - a).length() / 2) + 1;
                for (int t = 0; t <= steps; ++t) {
                    const engine::Vec2 at = a + (b - a) * (static_cast<double>(t) / steps);
                    for (const engine::Rect& r : rows)
                        ASSERT_FALSE(r.contains(at)) << "walks over " << r.x << "," << r.y << " at " << at.x << "," << at.y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace game::testing
