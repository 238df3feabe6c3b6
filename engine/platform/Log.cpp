#include "engine/platform/Log.h"

#include <cstdio>

namespace engine {

void Log::line(const std::string& text) {
    if (m_echo) std::fprintf(stderr, "%s\n", text.c_str());
    auto listeners = m_listeners;  // a listener may add or remove listeners
    for (auto& e : listeners) e.fn(text);
}

int Log::add_listener(Listener listener) {
    m_listeners.push_back({m_next_id, std::move(listener)});
    return m_next_id++;
}

void Log::remove_listener(int id) {
    std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; });
}

}  // namespace engine
