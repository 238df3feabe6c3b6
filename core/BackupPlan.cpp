#include "core/BackupPlan.h"

#include <algorithm>
#include <functional>

namespace game {

bool BackupPlan::snapshot_due(const std::vector<double>& times, double now) const {
    if (times.empty()) return true;
    const double newest = *std::max_element(times.begin(), times.end());
    // A clock set back makes the newest look as if from the future: start again from now.
    return now - newest >= interval || newest > now;
}

std::vector<double> BackupPlan::keep(std::vector<double> times, double now) const {
    std::sort(times.begin(), times.end(), std::greater<>());
    std::vector<bool> kept(times.size(), false);
    for (std::size_t i = 0; i < times.size(); ++i) {
        const double age = now - times[i];
        if (i == 0 || (age >= 0 && age < recent_window)) kept[i] = true;
        if (age > max_age) kept[i] = false;
    }
    for (double a : ages) {
        // Newest at least `a` old: the first from the front whose age reaches it.
        for (std::size_t i = 0; i < times.size(); ++i) {
            if (now - times[i] >= a && now - times[i] <= max_age) {
                kept[i] = true;
                break;
            }
        }
        // Oldest younger than `a`: the last from the front still under it.
        for (std::size_t i = times.size(); i-- > 0;) {
            if (now - times[i] < a) {
                kept[i] = true;
                break;
            }
        }
    }
    std::vector<double> out;
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (kept[i]) out.push_back(times[i]);
    }
    return out;
}

}  // namespace game
