/*
 * Picks the next event for an exploration from those not done whose prerequisite is done,
 * preferring ones not met lately. The caller keeps the RecentOutcomes and adds to it with
 * note_exploration; draw_event only reads it.
 */
#include "explore/EventDraw.h"

#include <algorithm>

#include "core/records/Adventure.h"
#include "engine/platform/Random.h"

namespace game {

bool event_available(const std::vector<Adventure>& events, std::size_t position) {
    if (position >= events.size()) return false;
    const Adventure& e = events[position];
    if (e.is_done != 0) return false;
    // -1 means no prerequisite and must be tested before the range check, which makes any other
    // negative or too large position unavailable.
    if (e.unlock_factor == -1) return true;
    if (e.unlock_factor < 0 || static_cast<std::size_t>(e.unlock_factor) >= events.size()) return false;
    return events[static_cast<std::size_t>(e.unlock_factor)].is_done != 0;
}

std::vector<std::size_t> available_events(const std::vector<Adventure>& events) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < events.size(); ++i)
        if (event_available(events, i)) out.push_back(i);
    return out;
}

std::optional<std::size_t> draw_event(const std::vector<Adventure>& events, engine::Random& random,
                                      const RecentOutcomes& recent) {
    auto open = available_events(events);
    if (open.empty()) return std::nullopt;
    std::vector<std::size_t> fresh;
    for (std::size_t e : open)
        if (std::find(recent.begin(), recent.end(), std::optional<std::size_t>(e)) == recent.end()) fresh.push_back(e);
    // When every open event is recent, the full list stays in use, so a lone open event can repeat
    // at once.
    if (!fresh.empty()) open = std::move(fresh);
    const long long last = static_cast<long long>(open.size()) - 1;
    return open[static_cast<std::size_t>(std::clamp(random.range_int(0, last), 0LL, last))];
}

void note_exploration(RecentOutcomes& recent, std::optional<std::size_t> event) {
    recent.push_back(event);
    while (recent.size() > recent_span) recent.pop_front();
}

}  // namespace game
