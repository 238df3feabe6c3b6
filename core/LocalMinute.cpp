#include "core/LocalMinute.h"

#include <cmath>
#include <ctime>

namespace game {

std::string local_minute_text(double unix_seconds) {
    if (!std::isfinite(unix_seconds)) return "--";
    const std::time_t t = static_cast<std::time_t>(std::floor(unix_seconds));
    std::tm tm{};
    // localtime_r need not read TZ again by itself; tzset makes a changed zone count.
    tzset();
    if (!localtime_r(&t, &tm)) return "--";
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
    return buf;
}

}  // namespace game
