#pragma once
#include <nlohmann/json_fwd.hpp>

#include <optional>

#include "engine/scene/Timer.h"
#include "explore/ExploreParts.h"
#include "explore/PointLabelText.h"

namespace game {


// The explore-point timer, a fixed panel of the main screen alive for the whole run. It is
// itself the repeating countdown: one point per period while the stock is below the limit,
// held (keeping its time left) while it is not. It raises `add_explore_point` whenever the
// point label would show something else (stock, limit or whole second), and `catch_up()` credits the time spent away. `time_left()` (from engine::Timer) is what
// the offline dialog saves as `explore_left_time` on leaving.
class ExploreTimer : public engine::Timer {
public:
    static constexpr double base_period = 300.0;

    explicit ExploreTimer(const ExploreParts& parts);
    const char* type_name() const override { return "ExploreTimer"; }

    // Credits the points earned since `exit_time` and restarts the countdown at the part of
    // the period that is still to run. Runs at creation and on every return to the game.
    void catch_up();

    // The current period P, from buff type 3.
    double period() const { return m_period; }
    // The remainder R of the last catch-up, until the next frame.
    int remainder() const { return m_remainder; }

    void process(double dt) override;
    void describe(nlohmann::json& out) const override;

private:
    void apply_limit_buff();
    double period_from_buffs();
    void on_cycle_end();

    ExploreParts m_parts;
    std::optional<ShownPoints> m_told;  // what add_explore_point last told
    double m_period = base_period;
    int m_remainder = 0;
};

}  // namespace game
