#pragma once
#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// The game's one source of chance: seeded, and scriptable so that tests and the driver can
// decide the next draws. A queued value is used as is for the next draw of either kind.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : m_engine(seed) {}

    void seed(std::uint64_t seed) { m_engine.seed(seed); }
    // Whole number in [lo, hi], both ends included.
    long long range_int(long long lo, long long hi);
    // Fraction in [lo, hi).
    double range_float(double lo, double hi);
    void queue(double value) { m_queue.push_back(value); }
    void clear_queue() { m_queue.clear(); }
    std::size_t queued() const { return m_queue.size(); }

private:
    std::mt19937_64 m_engine;
    std::deque<double> m_queue;
};

}  // namespace engine
