/*
 * Sends each line to standard error through SDL's log, then to the listeners in the order they
 * were added. The level filters only standard error; listeners get lines of every level, even with
 * the echo off.
 */
#include "engine/platform/Log.h"

#include <SDL.h>

#include <cstdio>

namespace engine {

namespace {

SDL_LogPriority priority_of(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return SDL_LOG_PRIORITY_INFO;
    case LogLevel::Warning: return SDL_LOG_PRIORITY_WARN;
    case LogLevel::Error: return SDL_LOG_PRIORITY_ERROR;
    }
    return SDL_LOG_PRIORITY_WARN;
}

// Plain lines, as before SDL's log carried them: the text is already its own summary.
void print_line(void*, int, SDL_LogPriority, const char* message) { std::fprintf(stderr, "%s\n", message); }

void install_output() {
    // The static's initializer runs once per program, however many logs there are.
    static const bool installed = [] {
        SDL_LogSetOutputFunction(print_line, nullptr);
        SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_WARN);
        return true;
    }();
    (void)installed;
}

}  // namespace

void Log::set_stderr_level(LogLevel least) {
    // Installed first, because installing sets the level to warnings and would undo this choice if
    // it came later.
    install_output();
    SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, priority_of(least));
}

void Log::write(LogLevel level, const std::string& text) {
    if (m_echo) {
        install_output();
        // Passed through "%s" so that a percent sign in the text is not read as a format.
        SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, priority_of(level), "%s", text.c_str());
    }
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
