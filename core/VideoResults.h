#pragma once
#include "engine/scene/Signal.h"

namespace engine {
class StoreSdk;
}

namespace game {

class Ledger;
class Tables;
class TableCommit;

// Rewarded-video results as the game's features hear them. Every watched video (205) counts
// towards the day's total, `sum_adv_counts`, whatever feature asked for it. The count rides
// in the commit of the reward the video pays (`stage_count`), so a stop between the two
// cannot count a video that paid nothing; a video nothing paid for is counted on its own
// once every feature has heard it.
class VideoResults {
public:
    VideoResults(engine::StoreSdk& sdk, Ledger& ledger, Tables& tables);
    VideoResults(const VideoResults&) = delete;

    // 200, 500, 204 or 205, for the features' requests: their payouts happen here.
    engine::Signal<int> result;
    // After the features, once a watched video's count is saved.
    engine::Signal<int> settled;

    // Stages the watched videos not counted yet into `tx`, a payout's commit; they count
    // once `tx` commits. Nothing outside the delivery of a result.
    void stage_count(TableCommit& tx);

private:
    void on_result(int code);

    Ledger& m_ledger;
    Tables& m_tables;
    int m_uncounted = 0;
    engine::ScopedConnection m_hearing;
};

}  // namespace game
