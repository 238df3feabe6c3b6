/*
 * Turns repeated hold reports into single changes, sending each to the hub first and then to the
 * item's own listeners.
 */
#include "core/ListDrag.h"

#include "core/HubEvents.h"

namespace game {

ListDrag::ListDrag(HubEvents& events, std::string list_name) : m_events(events), m_list(std::move(list_name)) {}

void ListDrag::set_held(bool held) {
    if (held == m_held) return;
    m_held = held;
    if (held) m_events.drag.emit(m_list);
    else m_events.stop_drag.emit(m_list);
    m_changed.emit(held);
}

}  // namespace game
