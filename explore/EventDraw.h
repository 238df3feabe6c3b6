#pragma once
#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

#include "core/records/Adventure.h"

namespace engine { class Random; }

namespace game {

// Whether event `position` can be met: not done, and its prerequisite (if any) done.
bool event_available(const std::vector<Adventure>& events, std::size_t position);
std::vector<std::size_t> available_events(const std::vector<Adventure>& events);
// The outcomes of the last explorations, oldest first: the event met, or none for a planet.
using RecentOutcomes = std::deque<std::optional<std::size_t>>;
constexpr std::size_t recent_span = 10;
// Adds one exploration's outcome, keeping the last `recent_span`.
void note_exploration(RecentOutcomes& recent, std::optional<std::size_t> event);

// One available event chosen uniformly; none when every event is done or waiting. An event
// met in the `recent` explorations is left out while another is available.
std::optional<std::size_t> draw_event(const std::vector<Adventure>& events, engine::Random& random,
                                      const RecentOutcomes& recent = {});

}  // namespace game
