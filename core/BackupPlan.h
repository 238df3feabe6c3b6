#pragma once
#include <vector>

namespace game {

// Which snapshots of the save a rotation keeps: all of the last few minutes, and around each
// of an hour, a day and a week back both the newest one at least that old (the backup of that
// age) and the oldest one younger (the one that will become it), so each age stays covered as
// time passes. Snapshots past two weeks are dropped.
struct BackupPlan {
    double interval = 300;        // a new snapshot when the newest is this old
    double recent_window = 900;   // every snapshot younger than this is kept
    std::vector<double> ages{3600, 86400, 7 * 86400};
    double max_age = 14 * 86400;

    bool snapshot_due(const std::vector<double>& times, double now) const;
    // The times to keep, newest first; the rest are pruned.
    std::vector<double> keep(std::vector<double> times, double now) const;
};

}  // namespace game
