/*
 * Both kinds of draw take from one queue first and turn to the seeded engine when it is empty; a
 * queued value is not held to the range.
 */
#include "engine/platform/Random.h"

#include <cmath>

namespace engine {

long long Random::range_int(long long lo, long long hi) {
    if (!m_queue.empty()) {
        double v = m_queue.front();
        m_queue.pop_front();
        // Rounds halves away from zero: 2.5 gives 3.
        return static_cast<long long>(std::llround(v));
    }
    if (hi < lo) std::swap(lo, hi);
    std::uniform_int_distribution<long long> dist(lo, hi);
    return dist(m_engine);
}

double Random::range_float(double lo, double hi) {
    if (!m_queue.empty()) {
        double v = m_queue.front();
        m_queue.pop_front();
        return v;
    }
    // Also catches NaN bounds.
    if (!(hi > lo)) return lo;
    std::uniform_real_distribution<double> dist(lo, hi);
    return dist(m_engine);
}

}  // namespace engine
