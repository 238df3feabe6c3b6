#pragma once
#include <cstddef>
#include <optional>
#include <vector>

#include "core/records/Adventure.h"

namespace engine { class Random; }

namespace game {

// Whether event `position` can be met: not done, and its prerequisite (if any) done.
bool event_available(const std::vector<Adventure>& events, std::size_t position);
std::vector<std::size_t> available_events(const std::vector<Adventure>& events);
// One available event chosen uniformly; none when every event is done or waiting.
std::optional<std::size_t> draw_event(const std::vector<Adventure>& events, engine::Random& random);

}  // namespace game
