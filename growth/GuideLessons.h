#pragma once
#include <string>
#include <vector>

namespace game {

// Where a lesson's pointer goes.
enum class GuideTarget { None, Mining, Explore, Buff, Battle, Gift };

struct GuideLesson {
    GuideTarget target;
    std::string text;
    double typing_seconds;
};

// The seven lessons of the first start, in order (step 1 first).
const std::vector<GuideLesson>& guide_lessons();

}  // namespace game
