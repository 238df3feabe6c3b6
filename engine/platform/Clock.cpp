#include "engine/platform/Clock.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine {

double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::string utc_date(double unix_seconds) {
    // Past about 1e17 days (far beyond 64-bit time) the day would not fit the arithmetic
    // below, and casting a larger double to an integer is undefined.
    const double day = std::floor(unix_seconds / 86400.0);
    if (!std::isfinite(day) || std::fabs(day) > 1e17) return "";
    // Civil-from-days (Howard Hinnant), so no time zone or locale is involved.
    long long days = static_cast<long long>(day);
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long y = yoe + era * 400;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const long long d = doy - (153 * mp + 2) / 5 + 1;
    const long long m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld", y, m, d);
    return buf;
}

}  // namespace engine
