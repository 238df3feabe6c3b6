#pragma once
#include <string>

#include "engine/scene/Signal.h"

namespace game {

struct HubEvents;

// An item's hold on the drag scrolling of the list that shows it. The screen that made the
// item connects to `changed()`; the hub's `drag` / `stop_drag` still go out with the list's
// name, for the driver's log and anyone watching the game's events.
class ListDrag {
public:
    ListDrag(HubEvents& events, std::string list_name);

    // Tells only of a change: true when a finger comes to rest on the item, false when it
    // lifts or leaves.
    void set_held(bool held);
    bool is_held() const { return m_held; }
    engine::Sink<bool> changed() { return m_changed; }

private:
    HubEvents& m_events;
    std::string m_list;
    bool m_held = false;
    engine::Signal<bool> m_changed;
};

}  // namespace game
