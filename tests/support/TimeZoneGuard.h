#pragma once
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace game::testing {

// Sets TZ for one test and puts back what it found, so local times read the same on any machine.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* zone) {
        if (const char* was = std::getenv("TZ")) m_was = was;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~TimeZoneGuard() {
        if (m_was) ::setenv("TZ", m_was->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    TimeZoneGuard(const TimeZoneGuard&) = delete;
    TimeZoneGuard& operator=(const TimeZoneGuard&) = delete;

private:
    std::optional<std::string> m_was;
};

}  // namespace game::testing
