#pragma once
#include <string>

namespace engine {

// Unix seconds with a fraction. Game code reads time only through a Clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
    // Advanced by the frame loop; only a fake clock moves with it.
    virtual void advance(double seconds) {}
};

class SystemClock final : public Clock {
public:
    double now() const override;
};

// Moves only when told to: by the frame loop or by a jump.
class FakeClock final : public Clock {
public:
    explicit FakeClock(double start) : m_now(start) {}
    double now() const override { return m_now; }
    void advance(double seconds) override { m_now += seconds; }
    void set(double unix_seconds) { m_now = unix_seconds; }

private:
    double m_now;
};

// The UTC calendar date of a Unix time, as YYYY-MM-DD (proleptic Gregorian, so years may
// have more digits or a sign); empty for a time that is not finite or lies beyond 1e17 days.
std::string utc_date(double unix_seconds);

}  // namespace engine
